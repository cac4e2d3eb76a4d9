#include "content/city/city_places.h"
#include "engine/scene/find.h"
#include "game/mechanisms/props/slave_rotator.h"
#include "game/world/destructibles/power_plant.h"
#include "game/world/enemies/enemy_controller.h"
#include "support/player_game.h"

namespace vorrel {
namespace {

TEST(WorksCapstan, TheSheepWalkItRoundUntilTheDeerKicksThemOffAndItsCableGoesDark)
{
    PlayerGame game;
    game.RunFor(1.0f);
    SlaveRotator& capstan = *FindFirst<SlaveRotator>();
    const PowerPlant& plant = *PowerPlant::Instance();
    std::vector<EnemyController*> sheep;
    for (SceneObject* child : capstan.SlaveParent->Children())
        sheep.push_back(child->Get<EnemyController>());
    ASSERT_EQ(sheep.size(), 3u);
    for (EnemyController* pusher : sheep)
        EXPECT_TRUE(pusher->IsPushing());

    const Vec3 before = sheep.front()->Object().Position();
    game.RunFor(1.0f);
    EXPECT_GT(Distance(sheep.front()->Object().Position(), before), 0.3f) << "they walk it round";
    EXPECT_FALSE(capstan.isStoped);

    // The deer walks up to each sheep in turn and kicks it off its bar.
    for (EnemyController* pusher : sheep) {
        const bool knockedOff = game.RunUntil(
            [&] {
                if (pusher->Object().Parent() != capstan.SlaveParent.Get())
                    return true;
                const Vec3 at = pusher->Object().Position();
                const Vec3 out = Normalized(at - capstan.Object().Position()) * 1.2f;
                game.Teleport(at + out);
                game.Aim(at + Vec3(0, 0.5f, 0));
                game.Tap("Attack");
                return false;
            },
            8.0f);
        ASSERT_TRUE(knockedOff);
        EXPECT_FALSE(pusher->IsPushing());
    }
    game.RunFor(0.2f);
    EXPECT_TRUE(capstan.isStoped);
    EXPECT_EQ(plant.powerCount, 2);
    for (const Ref<MeshRenderer>& cable : capstan.Cables)
        EXPECT_EQ(cable->material, plant.CableOFF);
}

} // namespace
} // namespace vorrel
