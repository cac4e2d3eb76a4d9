/*
 * Checks the deer's running, jumping, climbing, falling and pausing by driving a ProvingGround
 * with stick, keys and camera and comparing the resulting position and velocity with expected
 * figures. Jumps and climbs are judged by HighestPointWithin, which runs the game while it tracks
 * the peak. Apart from the gait table, which reuses one game and brings the deer to rest between
 * rows, the looped tests build a new game for each case, so nothing carries over.
 */
#include "engine/input/input_state.h"
#include "game/core/time_scale_manager.h"
#include "kits/locomotion/animal_locomotion.h"
#include "support/player_game.h"

namespace vorrel {
namespace {

float HighestPointWithin(PlayerGame& game, float seconds)
{
    float highest = game.Position().y;
    // The comma expression updates the peak and then yields false, so RunUntil uses up its whole
    // time and its result is dropped. The starting height counts as well.
    std::ignore = game.RunUntil([&] { return highest = std::max(highest, game.Position().y), false; }, seconds);
    return highest;
}

TEST(Running, TheStickPicksTheGaitAndTheRunBuildsUp)
{
    const struct {
        float stick, seconds, speed;
    } cases[] = {{0.5f, 3.0f, 1.8f}, {1.0f, 0.5f, 6.0f}, {1.0f, 3.0f, 10.0f}};
    ProvingGround game;
    for (const auto& [stick, seconds, speed] : cases) {
        game.SetLeftStick({0, stick});
        game.RunFor(seconds);
        EXPECT_THAT(game.Velocity(), IsNear(Vec3(0, 0, speed), 0.2f));
        EXPECT_NEAR(game.Position().y, 0.0f, 0.02f);
        // The deer must stand still before the next row, or the 6.0 expected after half a second
        // would start from leftover speed.
        game.SetLeftStick({});
        game.RunFor(0.4f);
        EXPECT_THAT(game.Velocity(), IsNear(Vec3(), 0.05f));
    }
}

TEST(Running, KeysAnswerAtOnceAndGoByTheCamera)
{
    ProvingGround game;
    game.SetKey(Key::W, true);
    game.Step(3);
    EXPECT_GT(game.Velocity().z, 0.5f);

    // With the camera looking along +x, its right is -z, so D has to send the deer along
    // axis::back.
    game.Aim({100, 2, 0});
    game.SetKey(Key::W, false);
    game.SetKey(Key::D, true);
    game.RunFor(0.6f);
    EXPECT_THAT(Normalized(game.Velocity()), IsNear(axis::back, 0.05f));
    EXPECT_THAT(game.Head().Object().Forward(), IsNear(axis::back, 0.05f));
}

TEST(Running, JumpsItsOwnHeightTimesTheBoost)
{
    // The expected height is a quarter of the multiplier: 7 gives 1.75 and 21 gives 5.25.
    for (const auto& [multiplier, height] : {std::pair{7.0f, 1.75f}, {21.0f, 5.25f}}) {
        ProvingGround game;
        game.Head().animal->jumpHeightMultiplier = multiplier;
        game.TapKey(Key::Space);
        EXPECT_NEAR(HighestPointWithin(game, 2.0f), height, 0.15f);
        EXPECT_NEAR(game.Position().y, 0.0f, 0.02f);
    }
}

TEST(Running, AJumpPressedInTheAirCountsOnlyJustBeforeLanding)
{
    for (const auto& [pressedAt, jumps] : {std::pair{8.0f, false}, {1.5f, true}}) {
        ProvingGround game;
        game.Teleport({0, 10, 0});
        ASSERT_TRUE(game.RunUntil([&] { return game.Position().y < pressedAt; }));
        game.Tap("Jump");
        // Measuring starts below 0.3, so a peak above 1.0 can come only from a new jump, not from
        // the fall.
        ASSERT_TRUE(game.RunUntil([&] { return game.Position().y < 0.3f; }));
        EXPECT_EQ(HighestPointWithin(game, 1.0f) > 1.0f, jumps) << "pressed at " << pressedAt;
    }
}

TEST(Running, TakesKerbsStairsAndSlopesInItsStrideButNotAWall)
{
    const struct {
        const char* name;
        float rise, tread;
        int steps;
        bool climbs;
    } cases[] = {{"kerb", 0.3f, 1, 1, true},
                 {"stairs", 0.2f, 0.32f, 12, true},
                 {"slope", 0.02f, 0.05f, 100, true},
                 {"wall", 1.0f, 1, 1, false}};
    for (const auto& [name, rise, tread, steps, climbs] : cases) {
        SCOPED_TRACE(name);
        ProvingGround game;
        // Block i has its top at rise * (i + 1). Its centre moves by half of what its depth loses,
        // which fixes the far end at z = 43 and sets the near edge at 3 + tread * i: 3, 3.32, 3.64
        // for the stairs.
        for (int i = 0; i < steps; ++i)
            game.AddBlock({0, rise * (i + 0.5f), 23 + tread * i / 2}, {10, rise, 40 - tread * i}, Layer::Ground);
        game.SetLeftStick({0, 1});
        const float highest = HighestPointWithin(game, 2.0f);
        // The tops come to 0.3 for the kerb, 2.4 for the stairs and 2.0 for the slope; before the
        // wall the deer stays at 0.
        const float top = climbs ? rise * steps : 0.0f;
        EXPECT_NEAR(game.Position().y, top, 0.05f);
        EXPECT_LT(highest, top + 0.35f);
        EXPECT_EQ(game.Position().z > 11.5f, climbs) << game.Position().z;
    }
}

TEST(Running, StandsPitchedOnASlopeWithoutSliding)
{
    ProvingGround game;
    game.AddBlock({0, 5, 30}, {10, 1, 20}, Layer::Ground, Euler(-25, 0, 0));
    game.Teleport({0, 6, 30});
    game.RunFor(2.0f);
    // A slope of 25 degrees leaves 90 - 25 = 65 between the deer's forward and straight up.
    EXPECT_NEAR(Angle(game.Head().Object().Forward(), axis::up), 65.0f, 2.0f);
    EXPECT_THAT(game.Position(), IsNear(Vec3(0, 5.55f, 30), 0.1f));
}

TEST(Running, CanJumpOffARailThatItsLegsMiss)
{
    ProvingGround game;
    game.AddBlock({0, 2, 0.2f}, {10, 0.1f, 0.1f});
    game.Teleport({0, 2, 0});
    game.RunFor(1.0f);
    game.Tap("Jump");
    EXPECT_GT(HighestPointWithin(game, 1.0f), 3.0f);
}

TEST(Running, APauseInMidJumpHoldsTheDeerAndLosesNothing)
{
    ProvingGround game;
    game.Tap("Jump");
    game.Step(4);
    TimeScaleManager::ToZero();
    // One step passes before the position is noted, so that the pause has taken hold.
    game.Step();
    const Vec3 held = game.Position();
    game.SetLeftStick({1, 0});
    game.RunFor(0.5f);
    EXPECT_THAT(game.Position(), IsNear(held, 0.001f));
    EXPECT_EQ(VorrelManager::MoveInput(), Vec2());

    TimeScaleManager::ToOne();
    // The usual peak of 1.75 shows that the jump kept its upward speed through the pause.
    EXPECT_NEAR(HighestPointWithin(game, 1.0f), 1.75f, 0.25f);
}

TEST(Running, FallingOffTheIslandDropsItBackFromTheSkyToLandInSecondsInView)
{
    for (const bool isLimp : {false, true}) {
        ProvingGround game;
        game.Teleport({500, 0, 0});
        if (isLimp)
            game.Head().ActivateRagDoll(false);
        ASSERT_TRUE(game.RunUntil([&] { return game.Position().y > 30.0f; }));
        // The limp case must be back to Normal too, so the return also ends the rag doll.
        EXPECT_EQ(game.State(), VSTATE::Normal);
        game.Step();
        EXPECT_LT(Distance(game.Eye().Position(), game.Position()), 8.0f);
        int framesUnseen = 0;
        EXPECT_TRUE(game.RunUntil(
            [&] {
                // Counts unseen frames as a side effect of waiting for the landing; up to three
                // are allowed.
                framesUnseen += game.InView(game.Position()) ? 0 : 1;
                return game.Position().y < 0.05f;
            },
            4.0f))
            << "still falling; limp " << isLimp;
        EXPECT_LE(framesUnseen, 3) << isLimp;
        game.RunFor(1.0f);
        EXPECT_THAT(game.Position(), IsNear(Vec3(), 0.05f));
    }
}

} // namespace
} // namespace vorrel
