/*
 * Checks what the other playthroughs rest on: that a run can be repeated exactly, that a pause
 * stops the right clocks, that frame timings leave out outside work, and that the text commands
 * survive bad input. Each test starts its own game and compares hashes, positions, timers or
 * answers.
 */
#include "drive/command.h"
#include "engine/physics/rigidbody.h"
#include "game/core/time_scale_manager.h"
#include "game/player/vorrel_manager.h"
#include "kits/tween/tweens.h"
#include "support/test_world.h"

#include <thread>

namespace vorrel {
namespace {

std::uint64_t HashAfterARampage(std::uint64_t seed)
{
    GameFixture game({.seed = seed});
    game.Teleport({31.0f, 0.2f, 0.0f});
    game.Aim({40.0f, 1.0f, 0.0f});
    game.SetLeftStick({0.0f, 1.0f});
    game.Press("Attack");
    game.RunFor(4.0f);
    game.Release("Attack");
    game.Aim({18.0f, 25.0f, 45.0f});
    game.Step(2);
    game.Press("Neck");
    game.RunFor(1.5f);
    return game.Hash();
}

TEST(Foundation, TheSameSeedAndInputGiveTheSameRun)
{
    const std::uint64_t first = HashAfterARampage(7);
    // A different seed must change the hash, otherwise the equality below would also hold for a
    // hash that ignores the run.
    EXPECT_NE(HashAfterARampage(8), first);
    EXPECT_EQ(HashAfterARampage(7), first);
}

TEST(Foundation, APauseStopsPhysicsAndGameTimeButNotRealTime)
{
    GameFixture game;
    auto& stone = Scenes().Active().Add("Stone", {0.0f, 100.0f, 0.0f}).Add<Rigidbody>();
    game.RunFor(0.5f);
    std::string fired;
    // Three timers share one owner and differ only in their clock. During the pause the real-time
    // one and the unscaled tween fire, while the game timer keeps its 0.2 s and fires after the
    // pause.
    stone.After(Seconds{0.2f}, [&] { fired += "game "; });
    stone.After(RealSeconds{0.2f}, [&] { fired += "real "; });
    tween::DelayedCall(stone, 0.3f, [&] { fired += "tween "; }).SetUnscaled();

    TimeScaleManager::ToZero();
    game.SetLeftStick({0.0f, 1.0f});
    // One step passes before the positions are noted, so they are taken with the pause already in
    // force.
    game.Step();
    const Vec3 stoneAt = stone.Object().Position();
    const Vec3 deerAt = VorrelManager::VPosition();
    game.RunFor(1.0f);
    EXPECT_EQ(stone.Object().Position(), stoneAt);
    EXPECT_THAT(VorrelManager::VPosition(), IsNear(deerAt, 1e-3f));
    EXPECT_EQ(fired, "real tween ");

    TimeScaleManager::ToOne();
    game.RunFor(1.0f);
    EXPECT_LT(stone.Object().Position().y, stoneAt.y - 5.0f);
    EXPECT_GT(VorrelManager::VPosition().z, deerAt.z + 3.0f);
    EXPECT_EQ(fired, "real tween game ");
}

TEST(Foundation, WhatRunsBetweenDrawnFramesIsLeftOutOfTheirTimes)
{
    using namespace std::chrono;
    GameFixture game;
    game.DrawEveryFrame(true);
    constexpr int frames = 3;
    constexpr milliseconds pause(300);
    int calls = 0;
    game.betweenDrawnFrames = [&] {
        ++calls;
        std::this_thread::sleep_for(pause);
    };
    const steady_clock::time_point start = steady_clock::now();
    game.Step(frames);
    const double wall = duration<double, std::milli>(steady_clock::now() - start).count();
    EXPECT_EQ(calls, frames);
    ASSERT_EQ(game.timings.frame.Count(), frames);
    // The mean times the count is the total drawing time. The three pauses add up to 900 ms, so
    // that total must fit into what is left of the measured time.
    EXPECT_LE(game.timings.frame.Mean() * frames, wall - double(frames * pause.count()));
    EXPECT_GT(game.LastDrawing().triangles, 0);
}

TEST(Drive, AnswersABadCommandWithAnErrorAndGoesOn)
{
    GameFixture game;
    for (const char* line : {"fly", "step", "step -1", "step 1x", "press Honk", "key Nope down", "key W sideways",
                             "teleport 0 nan 0", "spawn template Nope", "screenshot /no/such/folder/a.png"})
        EXPECT_TRUE(RunCommand(game, line).contains("error")) << line;

    // The key's name contains a space and the line ends in a carriage return, and neither may
    // confuse the parser.
    EXPECT_TRUE(RunCommand(game, "key Left Shift up\r").contains("ok"));
    RunCommand(game, "key W down");
    const Answer state = RunCommand(game, "step 60");
    EXPECT_EQ(state["frame"], 61);
    EXPECT_GT(state["player"]["position"][2], 3.0);
}

} // namespace
} // namespace vorrel
