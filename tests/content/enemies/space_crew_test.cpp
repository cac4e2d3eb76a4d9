#include "content/enemies/city_enemies.h"
#include "content/scenes/city_rules.h"
#include "engine/base/enum_names.h"
#include "engine/physics/collider.h"
#include "engine/scene/find.h"
#include "game/world/enemies/enemy_controller.h"
#include "kits/behaviour_graph/behaviour_graph.h"
#include "support/player_game.h"
#include "support/test_ground.h"

namespace vorrel {
namespace {

/// A plain floor under the rules of space, where the deer's attack is the antler beam.
FixtureOptions Moon()
{
    return {.buildScene = [](Scene& scene) {
        AddCityPolice(scene, AddCityRules(scene, EraType::Space).hud);
        AddBlock({0, -1, 0}, {120, 2, 120}, Layer::Ground);
    }};
}

EnemyController& Only(EnemyType type)
{
    for (EnemyController* enemy : FindAll<EnemyController>()) {
        if (enemy->enemyType == type)
            return *enemy;
    }
    throw std::logic_error("no such enemy");
}

/// Whether some object of that name below this one is shown.
bool AnyShows(const SceneObject& object, std::string_view name)
{
    for (const SceneObject* child : object.Children()) {
        if ((child->name == name && child->IsActive()) || AnyShows(*child, name))
            return true;
    }
    return false;
}

TEST(SpaceCrew, TheSmallestAreHitByABeamThatGrazesTheirHelmets)
{
    for (EnemyType type : {EnemyType::You_Sheep, EnemyType::You_Dog}) {
        PlayerGame game(Moon());
        game.SpawnEnemies(type, 1, {0, 0, 7});
        EnemyController& enemy = Only(type);
        enemy.behaviourGraph->SetEnabled(false); // It stands still, side on.
        game.RunFor(0.5f);
        const float full = enemy.HP;
        // Aimed a hand above the top of its body, where a shot a little high goes.
        const SceneObject& hitBox = *enemy.Object().FindChild("Hit Box");
        const auto& box = *hitBox.Get<BoxCollider>();
        const float top = hitBox.Position().y + box.centre.y + box.size.y * 0.5f - 0.3f;
        game.Aim({enemy.Object().Position().x, top, enemy.Object().Position().z});
        game.Press("Attack");
        game.RunFor(0.8f);
        game.Release("Attack");
        game.RunFor(0.5f);
        EXPECT_LT(enemy.HP, full) << EnumName(type);
    }
}

TEST(SpaceCrew, TheKoalaRaisesAMarkBeforeItsBeam)
{
    PlayerGame game(Moon());
    game.SpawnEnemies(EnemyType::You_Koala, 1, {0, 0, 12});
    EnemyController& koala = Only(EnemyType::You_Koala);
    const auto markShows = [&] { return AnyShows(koala.Object(), "Warning"); };
    ASSERT_TRUE(game.RunUntil([&] { return koala.behaviourGraph->CurrentState() == "Aim"; }, 15.0f));
    game.RunFor(0.2f);
    EXPECT_TRUE(markShows()) << "while it aims";
}

} // namespace
} // namespace vorrel
