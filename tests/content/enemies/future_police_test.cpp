/*
 * Tells uniforms apart by counting mesh vertices of a given colour and glow. The same four
 * officers are spawned in a Normal street and then in a Future one, where police blue has to give
 * way to glowing cyan. The white counts of the first pass are the yardstick for the second, so
 * Normal must run before Future.
 */
#include "content/enemies/city_enemies.h"
#include "content/models/palette.h"
#include "content/scenes/city_rules.h"
#include "engine/base/enum_names.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "game/world/enemies/enemy_controller.h"
#include "support/player_game.h"
#include "support/test_ground.h"

namespace vorrel {
namespace {

FixtureOptions Street(EraType era)
{
    return {.buildScene = [era](Scene& scene) {
        AddCityPolice(scene, AddCityRules(scene, era).hud);
        AddBlock({0, -1, 0}, {120, 2, 120}, Layer::Ground);
    }};
}

/// How many vertices of the object's solid parts are near that colour and glow at least that much.
int Vertices(const SceneObject& object, const Color& color, float glow = 0.0f)
{
    int count = 0;
    for (const MeshRenderer* renderer : object.GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        // Parts that cast no shadow are what does not count as solid here.
        if (!renderer->castsShadow)
            continue;
        for (const Vertex& vertex : renderer->mesh->vertices) {
            // The three channel differences are added up, so 0.01 off in red alone counts as near,
            // while 0.01 off in all three makes 0.03 and does not.
            const float off = std::abs(vertex.color.r - color.r) + std::abs(vertex.color.g - color.g) +
                              std::abs(vertex.color.b - color.b);
            count += off < 0.02f && vertex.glow >= glow;
        }
    }
    return count;
}

// Throws when there is none, as a reference cannot be null. The object belongs to the running
// game, so the reference must not outlive it.
const SceneObject& Officer(EnemyType type)
{
    for (const EnemyController* enemy : FindAll<EnemyController>()) {
        if (enemy->enemyType == type)
            return enemy->Object();
    }
    throw std::logic_error("no such officer");
}

TEST(FuturePolice, KeepTheirOwnMarkingsAndWearNeonInPlaceOfTheUniform)
{
    using E = EnemyType;
    // Each officer as the present has it and as the future does.
    constexpr std::pair<E, E> officers[] = {{E::Car_Panda_2, E::Car_Panda_2},
                                            {E::Rabbit_2, E::Rabbit_2},
                                            {E::Cow_Big, E::Cow_Big_Future},
                                            {E::Horse, E::Horse_Big}};
    // Declared outside the era loop so that it survives the first game. Its key is the future
    // type, so the count taken from Cow_Big is looked up again under Cow_Big_Future.
    std::map<E, int> presentWhite;
    for (EraType era : {EraType::Normal, EraType::Future}) {
        const bool isFuture = era == EraType::Future;
        PlayerGame game(Street(era));
        // Car_Panda_2 and Rabbit_2 are the same type in both passes, so for them only the era of
        // the street can change the look.
        for (const auto& [present, future] : officers)
            game.SpawnEnemies(isFuture ? future : present, 1, {0, 0, 12});
        game.RunFor(0.1f);
        for (const auto& [present, future] : officers) {
            SCOPED_TRACE(EnumName(future));
            const SceneObject& officer = Officer(isFuture ? future : present);
            EXPECT_EQ(Vertices(officer, palette::policeBlue) > 0, !isFuture);
            EXPECT_EQ(Vertices(officer, palette::cyan, 0.9f) > 0, isFuture);
            // The panda's face, the rabbit's fur and the cow's hide stay as they were.
            if (!isFuture)
                presentWhite[future] = Vertices(officer, palette::white);
            else
                EXPECT_EQ(Vertices(officer, palette::white), presentWhite[future]);
        }
    }
}

} // namespace
} // namespace vorrel
