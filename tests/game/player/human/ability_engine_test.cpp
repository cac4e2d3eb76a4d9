/*
 * Tests the ability system at two levels. The first group runs the engine alone on a bare body
 * with two stub abilities, which start and stop on a flag, to pin down who may take over from
 * whom. The second plays a whole game, holds the Human button, and reads the outcome from the
 * human body's physics and the name of its animator state. Those tests first let the game run for
 * a while after the press, because the moves belong to the human body and not to the deer.
 */
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/core/update_manager.h"
#include "game/player/human/animator_manager.h"
#include "game/player/human/third_person_ability.h"
#include "game/player/human/tp_player_input.h"
#include "game/player/human/vhuman.h"
#include "support/player_game.h"

namespace vorrel::TalvexController {
namespace {

/// Starts while `wanted` is set and stops when it is cleared.
class Wish : public ThirdPersonAbility {
public:
    // Stays set until a test clears it, so a refused ability keeps asking on every later update.
    bool wanted = false;
    // Counts entries, which shows an ability restarting where Active alone would not.
    int entries = 0;

    using ThirdPersonAbility::FreeOnMove;

    bool TryEnterAbility() override { return wanted; }
    bool TryExitAbility() override { return !wanted; }
    void OnEnterAbility() override
    {
        ++entries;
        ThirdPersonAbility::OnEnterAbility();
    }
};

// Members are initialized in the order they are declared, so the world has to stay ahead of the
// body that is created in it.
struct Bench {
    TestWorld world;
    SceneObject& body = NewObject("Body");
    Talvex* engine = nullptr;
    Wish* first = nullptr;
    Wish* second = nullptr;

    Bench()
    {
        NewObject("Scheduler").Add<UpdateManager>();
        // There is no floor here; without gravity the body stays where it is.
        body.Add<Rigidbody>().SetUseGravity(false);
        body.Add<CapsuleCollider>();
        body.Add<AnimatorManager>();
        body.Add<tpPlayerInput>();
        engine = &body.Add<Talvex>();
        // Added before the second, and it is the one that runs when both ask at once and neither
        // may interrupt.
        first = &body.Add<Wish>();
        second = &body.Add<Wish>();
        world.RunFrames(2);
    }
};

TEST(AbilityEngine, AnAbilityTakesOverOnlyFromOneThatItMayInterrupt)
{
    for (bool listed : {false, true}) {
        Bench bench;
        if (listed)
            bench.second->IgnoreAbilities = {*bench.first};
        bench.first->wanted = bench.second->wanted = true;
        bench.world.RunFrames(3);
        // When listed, the second wins and is entered exactly once. The first still wants to run
        // but cannot take the body back, because its own list is empty.
        EXPECT_EQ(bench.engine->ActiveAbility(), listed ? static_cast<ThirdPersonAbility*>(bench.second) : bench.first);
        EXPECT_EQ(bench.first->Active, !listed);
        EXPECT_EQ(bench.second->entries, listed ? 1 : 0);
    }
}

TEST(AbilityEngine, AStoppedAbilityLetsTheNextOneIn)
{
    Bench bench;
    bench.first->wanted = true;
    bench.world.RunFrames(3);
    // This request stays open while the first runs, and it is granted without being asked again
    // once the first has stopped.
    bench.second->wanted = true;
    bench.world.RunFrames(3);
    EXPECT_EQ(bench.engine->ActiveAbility(), bench.first) << "not listed, so it waits";
    bench.first->wanted = false;
    bench.world.RunFrames(3);
    EXPECT_EQ(bench.engine->ActiveAbility(), bench.second);
    EXPECT_FALSE(bench.first->Active);
}

TEST(AbilityEngine, TheWayAheadIsBlockedByAWallBehindAnotherPlayerBody)
{
    for (const bool walled : {false, true}) {
        Bench bench;
        auto& other = NewObject("Rider");
        // The rider fills z 0.325 to 0.375 and the wall 0.425 to 0.475, so the rider is met first.
        // Its Player tag makes it no obstacle, but it must not hide the wall behind it.
        other.SetPosition({0, 1.2f, 0.35f});
        other.tag = "Player";
        other.Add<BoxCollider>().size = {1.0f, 1.0f, 0.05f};
        if (walled) {
            auto& wall = NewObject("Wall");
            wall.SetPosition({0, 1.2f, 0.45f});
            wall.Add<BoxCollider>().size = {1.0f, 1.0f, 0.05f};
        }
        bench.world.RunFrames(1);
        EXPECT_EQ(bench.first->FreeOnMove(axis::forward), !walled);
        EXPECT_TRUE(bench.first->FreeOnMove(axis::back)) << "nothing behind";
    }
}

} // namespace

namespace {

// The human has a scene object of its own; positions and velocities in these tests are read from
// it.
SceneObject& HumanBody(const PlayerGame& game)
{
    return game.Hub().VHumanScript->Object();
}

// States inside a group carry the group's name, as in "Air.Falling", so comparisons need the full
// string.
std::string Playing(const PlayerGame& game)
{
    return game.Hub().Animator_Human->CurrentState();
}

TEST(HumanMoves, AStandingJumpGoesStraightUpAndARunningOneTurnsToTheStick)
{
    for (bool running : {false, true}) {
        ProvingGround game;
        game.Press("Human");
        game.RunFor(0.8f);
        if (running)
            game.SetLeftStick({1, 0});
        game.Press("Jump");
        game.Step(3);
        game.Release("Jump");
        const Vec3 velocity = HumanBody(game).Get<Rigidbody>()->Velocity();
        if (running) {
            EXPECT_NEAR(Length(Horizontal(velocity)), 7.0f, 0.6f);
            EXPECT_NEAR(ToEuler(HumanBody(game).Rotation()).y, 90.0f, 3.0f) << "faces the stick, to the right";
        } else {
            EXPECT_NEAR(Length(Horizontal(velocity)), 0.0f, 0.05f);
            // A yaw just left of zero can read as 359.5; DeltaAngle turns that into half a degree
            // where plain subtraction would give 359.5.
            EXPECT_NEAR(DeltaAngle(ToEuler(HumanBody(game).Rotation()).y, 0.0f), 0.0f, 1.0f);
        }
        EXPECT_GT(velocity.y, 15.0f);
    }
}

TEST(HumanMoves, OnlyAFallFromHighLandsHard)
{
    for (const auto& [height, hard] : {std::pair{1.5f, false}, {25.0f, true}}) {
        ProvingGround game;
        game.Press("Human");
        game.RunFor(0.5f);
        HumanBody(game).SetPosition({0, height, 0});
        HumanBody(game).Get<Talvex>()->isGrounded = false; // As a jump leaves it; walking off an edge does not.
        bool landedHard = false;
        // The comma makes the condition false every time, so the full 4 s are played. The landing
        // state passes quickly and is caught by the flag on the way, and the body has come to rest
        // for the height check.
        std::ignore = game.RunUntil([&] { return landedHard |= Playing(game) == "Air.Hard Landing", false; }, 4.0f);
        EXPECT_EQ(landedHard, hard) << "from " << height << " m";
        EXPECT_NEAR(HumanBody(game).Position().y, 0.0f, 0.05f);
    }
}

TEST(HumanMoves, WalkingOffARoofFallsAndLandsHardButAKerbIsOnlyAStep)
{
    for (const auto& [height, hard] : {std::pair{8.0f, true}, {0.2f, false}}) {
        SCOPED_TRACE(height);
        ProvingGround game;
        // The block spans z 0 to 6 and its top is at the given height. The body starts on it at z
        // 2 and walks 4 m to the far edge.
        game.AddBlock({0, height / 2.0f, 3.0f}, {6, height, 6});
        game.Press("Human");
        game.RunFor(0.3f);
        HumanBody(game).SetPosition({0, height, 2.0f});
        game.RunFor(0.5f);
        game.SetLeftStick({0, 0.4f});
        bool fell = false, landedHard = false;
        const bool down = game.RunUntil(
            [&] {
                fell |= Playing(game) == "Air.Falling";
                landedHard |= Playing(game) == "Air.Hard Landing";
                // Both parts are needed: low enough to be on the ground, and 0.3 m past the edge
                // so that it has really left the block.
                return HumanBody(game).Position().y < 0.05f && HumanBody(game).Position().z > 6.3f;
            },
            4.0f);
        game.SetLeftStick({});
        EXPECT_TRUE(down) << "off the far edge and down";
        EXPECT_EQ(fell, hard);
        EXPECT_EQ(landedHard, hard);
        game.RunFor(1.5f);
        // rfind with position 0 tests for a prefix, so any state in the Grounded group will do.
        EXPECT_EQ(Playing(game).rfind("Grounded", 0), 0u) << "on its feet again, not " << Playing(game);
    }
}

TEST(HumanMoves, ARollHalvesTheBodyAndHoldingTheButtonRollsOnce)
{
    ProvingGround game;
    game.Press("Human");
    game.RunFor(0.5f);
    auto& capsule = *HumanBody(game).Get<CapsuleCollider>();
    // Remembered before the roll, as the capsule is halved during it and must return to exactly
    // this.
    const float height = capsule.height;
    game.SetKey(Key::LeftCtrl, true);
    game.Step(3);
    EXPECT_EQ(Playing(game), "Roll");
    EXPECT_FLOAT_EQ(capsule.height, height * 0.5f);
    game.RunFor(0.3f);
    EXPECT_GT(HumanBody(game).Position().z, 1.0f) << "it rolls forward";
    // The key is still down here. The roll has to end by itself, restore the capsule and not start
    // over.
    game.RunFor(1.0f);
    EXPECT_FLOAT_EQ(capsule.height, height);
    EXPECT_NE(Playing(game), "Roll") << "held, it does not roll again";
    game.SetKey(Key::LeftCtrl, false);
}

} // namespace
} // namespace vorrel::TalvexController
