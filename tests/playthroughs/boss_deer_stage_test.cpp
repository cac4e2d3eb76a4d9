#include "content/city/city_places.h"
#include "engine/scene/find.h"
#include "game/core/save_key_utility.h"
#include "game/world/cutscenes/city_timeline_manager.h"
#include "game/world/enemies/enemy_controller.h"
#include "support/player_game.h"

namespace vorrel {
namespace {

TEST(BossDeerStage, AKickedDeerComesDownOnTheArenasFloorEvenWithTheStickPushingItOut)
{
    PlayerGame game({.scene = SceneName::CityFutureBossDeer, .saved = {{SaveKeyUtility::TimeTraveled, "true"}}});
    ASSERT_TRUE(game.RunUntil([] { return !CityTimelineManager::Instance()->IsTimelinePlaying(); }, 30.0f));
    const Vec3 middle = city::place::arenaDog.position;

    // The deer starts between the other deer and the gate. It waits there for each kick and, once thrown, steers
    // its fall away from the kicker: towards the gate.
    for (int kick = 0; kick < 4; ++kick) {
        const EnemyController& boss = *FindFirst<EnemyController>();
        game.Aim(boss.Object().Position());
        ASSERT_TRUE(game.RunUntil([&] { return game.State() == VSTATE::Ragdoll; }, 20.0f)) << "kick " << kick;
        game.SetLeftStick({0, -1});
        game.RunFor(2.5f);
        EXPECT_LT(Length(Horizontal(game.Position() - middle)), city::place::arenaRadius) << "kick " << kick;
        game.SetLeftStick({});
        game.Tap("Jump");
        ASSERT_TRUE(game.RunUntil([&] { return game.State() == VSTATE::Normal; }, 5.0f));
    }
}

} // namespace
} // namespace vorrel
