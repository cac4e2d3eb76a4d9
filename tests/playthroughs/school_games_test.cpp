/*
 * Plays the school's ball game and chair game through PlayerGame and checks them against the
 * clock. The ball tests first teleport the player to the pitch, since no SoccerManager exists
 * before that, and go on once it has appeared. One follows the bomb's timer and the arrivals, the
 * other compares pictures to see that a warp catches the eye. The chair test watches the circling
 * from afar, then brings the player close before it expects the run to the chair.
 */
#include "content/city/city_places.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/find.h"
#include "engine/time/clock.h"
#include "game/minigames/school/bomb_ball.h"
#include "game/minigames/school/chair_game_player.h"
#include "game/minigames/school/soccer_manager.h"
#include "game/world/npc/emotion_manager.h"
#include "game/world/npc/npc_root.h"
#include "support/picture_change.h"
#include "support/player_game.h"

namespace vorrel {
namespace {

// Matches a particle system by its own name or by its parent's, so an effect built of several
// systems under one "Warp" object counts too.
bool IsWarpOpen()
{
    return std::ranges::any_of(FindAll<ParticleSystem>(), [](const ParticleSystem* particles) {
        const SceneObject* parent = particles->Object().Parent();
        return particles->Object().name == "Warp" || (parent && parent->name == "Warp");
    });
}

TEST(SchoolGames, TheOtherTeamWarpsInOnTimeAndTheBombCountsDownFromFifteen)
{
    PlayerGame game;
    game.RunFor(0.3f);
    ASSERT_TRUE(FindAll<SoccerManager>().empty()) << "the ball game waits for the player";
    game.Teleport(city::place::ballPitch.Offset({0, 0, -6.0f}).position);
    ASSERT_TRUE(game.RunUntil([] { return !FindAll<SoccerManager>().empty(); }, 2.0f));
    const float start = Time().Now();
    const SoccerManager& soccer = *FindAll<SoccerManager>().front();
    BombBall& bomb = *FindAll<BombBall>().front();
    // Held as a Ref because the object goes away later in the test, and the Ref then tests false.
    const Ref<SceneObject> ball = bomb.Object();
    game.Step();
    // One step after the start a little less than 15 s is left, so the text begins with "14.".
    EXPECT_EQ(bomb.timerText->text.substr(0, 3), "14.");

    // Takes seconds since the start, not a duration: at 2.9 s on the clock, runTo(3.1f) runs only
    // 0.2 s. The overshoot of one call therefore does not add up over the test.
    const auto runTo = [&](float seconds) { game.RunFor(seconds - (Time().Now() - start)); };
    runTo(2.9f);
    EXPECT_FALSE(IsWarpOpen());
    runTo(3.1f);
    EXPECT_TRUE(IsWarpOpen()) << "the first warp opens at 3 s";
    EXPECT_TRUE(soccer.Arrivals().empty());

    runTo(4.05f);
    ASSERT_EQ(soccer.Arrivals().size(), 1u);
    const Vec3 mark = soccer.enemyPosition.front()->Position();
    const Ref<SceneObject> first = soccer.Arrivals().front();
    EXPECT_NEAR(first->Position().y, mark.y - 3.0f, 0.3f) << "it rises from 3 m down";
    runTo(6.0f);
    EXPECT_LT(first->Position().y, mark.y - 0.05f);
    EXPECT_GT(first->Position().y, mark.y - 3.0f);
    const Ref<SceneObject> head = first->Get<NPCRoot>()->head;
    const auto wonders = [&] { return std::ranges::count(EmotionManager::Instance()->Current(), head) > 0; };
    runTo(7.9f);
    EXPECT_FALSE(wonders());
    runTo(8.1f);
    EXPECT_NEAR(first->Position().y, mark.y, 0.02f) << "and stands on its mark at 8 s";
    EXPECT_TRUE(wonders()) << "with a question over its head";
    // About 8.1 of the 15 s are gone, which leaves 6.9.
    EXPECT_EQ(bomb.timerText->text.substr(0, 2), "6.");

    runTo(15.2f);
    EXPECT_FALSE(ball) << "the bomb went off at 15 s";
    runTo(17.0f);
    EXPECT_EQ(soccer.Arrivals().size(), 4u);
}

TEST(SchoolGames, TheFirstWarpCatchesTheEyeFromTheCentreSpot)
{
    PlayerGame game;
    game.Teleport(city::place::ballPitch.Offset({0, 0, -6.0f}).position);
    ASSERT_TRUE(game.RunUntil([] { return !FindAll<SoccerManager>().empty(); }, 2.0f));
    const SoccerManager& soccer = *FindAll<SoccerManager>().front();
    const Vec3 mark = soccer.enemyPosition.front()->Position();
    game.LookFrom(city::place::ballPitch.position + Vec3(0, 1.7f, 0), mark);
    game.RunFor(0.5f);
    const Texture quiet = game.Picture();
    game.RunFor(0.6f);
    // Up to 2303 of the 921600 pixels may differ without a warp; the check below asks for more
    // than 9216, four times as many.
    ASSERT_LT(ChangedPixels(quiet, game.Picture()), 1280 * 720 / 400) << "before the warp the view is still";
    ASSERT_TRUE(game.RunUntil(IsWarpOpen, 3.5f));
    const Texture opening = game.Picture();
    game.RunFor(0.6f);
    const int changed = ChangedPixels(opening, game.Picture());
    EXPECT_GT(changed, 1280 * 720 / 100) << "a warp 11 m off fills more than a hundredth of the view";
}

TEST(SchoolGames, TheChairGameCirclesTheChairThenRunsForIt)
{
    PlayerGame game;
    game.RunFor(0.3f);
    ChairGamePlayer& player = *FindAll<ChairGamePlayer>().front();
    const Vec3 chair = player.chair->Position();
    const auto fromChair = [&] {
        // Measured in plan, x and z only, so height does not count towards the radius.
        return Distance(Vec2(player.Object().Position().x, player.Object().Position().z), Vec2(chair.x, chair.z));
    };
    const Vec3 before = player.Object().Position();
    const float radius = fromChair();
    game.RunFor(1.0f);
    EXPECT_GT(Distance(player.Object().Position(), before), 1.0f) << "it walks round";
    EXPECT_NEAR(fromChair(), radius, 0.05f);

    game.Teleport(chair + Vec3(0, 0, 6.0f));
    game.RunFor(8.5f);
    EXPECT_TRUE(player.start);
    game.RunFor(1.5f);
    EXPECT_LT(fromChair(), 1.0f) << "the whistle sends it to the chair";
}

} // namespace
} // namespace vorrel
