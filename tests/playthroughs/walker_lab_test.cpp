/*
 * Plays through the walker lab scene and checks its machines by where they are and what state they
 * report: missiles that steer round a wall or chase a walker, walkers that flee, run, limp, fall
 * and rise, and a dummy that tumbles. Each test starts the scene afresh, finds its subject by type
 * or name, and records a starting position before it presses a key. Tab and F move the keys from
 * the deer to a walker, so later key presses depend on who holds them at that point. LargestStep
 * serves the tests that look for sudden jumps in a movement.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/screen.h"
#include "engine/scene/find.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/image.h"
#include "game/core/scene_name.h"
#include "game/mechanisms/missiles/missile_guidance.h"
#include "game/mechanisms/missiles/missile_range.h"
#include "game/mechanisms/missiles/seeker_missile.h"
#include "game/mechanisms/walking/focus_grabber.h"
#include "game/mechanisms/walking/move_control1.h"
#include "game/mechanisms/walking/move_control2.h"
#include "game/mechanisms/walking/move_control3.h"
#include "game/mechanisms/walking/ragdoll_recovery.h"
#include "game/mechanisms/walking/strida_mix.h"
#include "game/mechanisms/walking/strida_npc1.h"
#include "game/mechanisms/walking/strida_ragdoll3.h"
#include "game/mechanisms/walking/strida_ragdoll_switch.h"
#include "game/mechanisms/walking/strida_skel_bezier.h"
#include "game/mechanisms/walking/strida_stepper5.h"
#include "game/mechanisms/walking/strida_switcher_wip.h"
#include "support/player_game.h"

namespace vorrel {
namespace {

using kestro::KestroMissile;

/// How far each of the objects moves in each of `frames` frames, at the most.
float LargestStep(PlayerGame& game, const std::vector<SceneObject*>& parts, int frames)
{
    // Positions are taken before the first frame is stepped, so a leap in that very frame counts
    // as well.
    std::vector<Vec3> last;
    for (const SceneObject* part : parts)
        last.push_back(part->Position());
    float largest = 0.0f;
    for (int frame = 0; frame < frames; ++frame) {
        game.Step();
        for (std::size_t i = 0; i < parts.size(); ++i) {
            largest = std::max(largest, Distance(parts[i]->Position(), last[i]));
            // Each frame is compared with the one before it, not with the start: a long smooth
            // movement gives a small result and a single jump a large one.
            last[i] = parts[i]->Position();
        }
    }
    return largest;
}

// Looks the missile up anew on each call and gives null while there is none, which is how the test
// sees the gap between two launches.
KestroMissile* Missile()
{
    return FindFirst<KestroMissile>();
}

// Adds up the hits of all the parts, so a result of 1 means that one part was hit once.
int DeerHits()
{
    int hits = 0;
    for (const kestro::MissileBlowOff* part : FindAll<kestro::MissileBlowOff>())
        hits += part->hits;
    return hits;
}

TEST(WalkerLab, AMissileRoundsTheBlastWallAndThrowsTheDeer)
{
    PlayerGame game({.scene = SceneName::WalkerLab});
    game.Step();
    ASSERT_NE(Missile(), nullptr);
    // A Ref turns empty when its object is destroyed. The loop below uses that to see the
    // missile's end, where a plain pointer would dangle.
    const Ref<SceneObject> first = &Missile()->Object();
    const Vec3 start = first->Position();

    // The wall stands between the pad and the deer: the missile lays nodes beside it and passes it on one side.
    float widest = 0;
    bool laidNodes = false;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            // Must come before the reads below, which need a living missile.
            if (!first)
                return true;
            // The absolute value accepts a way round either end of the wall.
            widest = std::max(widest, std::abs(first->Position().x));
            // Once true it stays true, because the list of nodes may be empty again by a later
            // frame.
            laidNodes = laidNodes || !first->Get<kestro::CreateAvoidanceNode>()->m_nodes.empty();
            return false;
        },
        25.0f));
    EXPECT_TRUE(laidNodes);
    EXPECT_GT(widest, 7.0f) << "round the wall's end, 7 m from its middle";
    EXPECT_EQ(DeerHits(), 1) << "it ends on the deer, not on the wall";

    // The bang outlives the missile by 5 s.
    const AudioSource* bang = nullptr;
    for (AudioSource* source : FindAll<AudioSource>()) {
        if (source->Object().name == "AudioSource_SE")
            bang = source;
    }
    ASSERT_NE(bang, nullptr);
    const Ref<SceneObject> bangObject = &bang->Object();
    // The two waits bracket the 5 s: the sound is still there at 4.5 s and gone at 5.5 s.
    game.RunFor(4.5f);
    EXPECT_TRUE(bangObject);
    game.RunFor(1.0f);
    EXPECT_FALSE(bangObject);

    EXPECT_EQ(Missile(), nullptr) << "the deer has time to get up and try the walkers";
    // With the 5.5 s already spent this makes 15.5 s, just past the pad's pause of 15 s.
    game.RunFor(10.0f);
    ASSERT_NE(Missile(), nullptr) << "the pad has placed the next one, 15 s after the last was gone";
    // The new missile may have been flying for about half a second, so it is looked for near the
    // pad and not exactly on it.
    EXPECT_LT(Distance(Missile()->Object().Position(), start), 20.0f);
}

TEST(WalkerLab, WalkersFleeTheDeerTheHoseFollowsItsArmAndMenuLeadsToTheTitle)
{
    PlayerGame game({.scene = SceneName::WalkerLab});
    game.RunFor(1.0f);
    EXPECT_EQ(FindAll<strida::StridaStepper5>().size(), 14u)
        << "two that roam, a grid of nine, two to drive and one that falls and jumps";
    ASSERT_NE(FindObject("Walker Grid"), nullptr);
    EXPECT_EQ(FindObject("Walker Grid")->Children().size(), 9u);
    // Accepts heights from 2.6 to 3.8, which leaves room for the sway of a walking body.
    for (const strida::StridaStepper5* walker : FindAll<strida::StridaStepper5>())
        EXPECT_NEAR(walker->Object().Position().y, 3.2f, 0.6f) << "standing on its legs";

    const std::vector<strida::StridaNpc1*> roaming = FindAll<strida::StridaNpc1>();
    ASSERT_EQ(roaming.size(), 2u);
    const SceneObject& walker = roaming.front()->mc3->strida->Object();
    // Sets the deer 3 m to the side at height zero: a walker at (10, 3.2, 5) puts it at (13, 0,
    // 5).
    game.Teleport(walker.Position() + Vec3(3, -walker.Position().y, 0));
    game.RunFor(0.5f);
    // Measured after half a second, so the 4 m below must be gained from here on, whatever the
    // walker did while the deer arrived.
    const float near = Distance(walker.Position(), game.Position());
    game.RunFor(5.0f);
    EXPECT_GT(Distance(walker.Position(), game.Position()), near + 4.0f) << "it walks away from the deer";

    strida::StridaSkelBezierMesh* hose = nullptr;
    for (strida::StridaSkelBezierMesh* tube : FindAll<strida::StridaSkelBezierMesh>()) {
        // The name alone does not settle it; the hose wanted is the one that also has a start cap.
        if (tube->Object().name == "Hose" && tube->startCap)
            hose = tube;
    }
    ASSERT_NE(hose, nullptr);
    ASSERT_EQ(hose->poss.size(), 12u);
    // Copies of the end points, since the mesh moves its own while the arm swings.
    const Vec3 from = hose->poss.front();
    const Vec3 to = hose->poss.back();
    game.SetKey(Key::Right, true);
    game.RunFor(1.0f);
    game.SetKey(Key::Right, false);
    game.Step();
    EXPECT_GT(Distance(hose->poss.front(), from), 0.5f) << "the arm swung its end";
    EXPECT_THAT(hose->poss.back(), IsNear(to, 1e-3f)) << "the other end stays on its post";

    game.Tap("Menu");
    game.RunFor(0.5f);
    // The entry for the title is reached by going down four times, so this depends on the order of
    // the menu.
    for (int i = 0; i < 4; ++i) {
        game.Tap("Down");
        game.Step(3);
    }
    game.Tap("Jump");
    EXPECT_TRUE(game.RunUntil([] { return Scenes().Active().Name() == SceneName::Title; }, 5.0f));
}

TEST(WalkerLab, TabHandsTheKeysToAWalkerWhoseGaitTheDigitsChangeAndWhoseLegGoesLimp)
{
    PlayerGame game({.scene = SceneName::WalkerLab});
    game.RunFor(0.5f);
    const strida::MoveControl1& control = *FindFirst<strida::MoveControl1>();
    const SceneObject& body = control.strida->Object();
    const Vec3 walkerStart = body.Position();
    const Vec3 deerStart = game.Position();

    // Tab comes first: until then W would move the deer.
    game.TapKey(Key::Tab);
    game.SetKey(Key::W, true);
    game.SetKey(Key::LeftShift, true);
    game.RunFor(3.0f);
    game.SetKey(Key::LeftShift, false);
    EXPECT_GT(Distance(body.Position(), walkerStart), 6.0f) << "it runs ahead";
    EXPECT_LT(Distance(game.Position(), deerStart), 0.3f) << "while the deer waits";

    game.TapKey(Key::Digit5);
    game.Step();
    EXPECT_EQ(control.speed, 1.0f) << "wounded";
    const SceneObject& panel = *FindObject("Gait Panel");
    // The digit 5 belongs to the fifth button, at index 4; the first one is read to show that the
    // green has not spread to it.
    const Color fifth = panel.Children()[4]->Get<Image>()->color;
    const Color first = panel.Children()[0]->Get<Image>()->color;
    EXPECT_GT(fifth.g, fifth.r + 0.2f) << "its button is green";
    EXPECT_LT(first.g, first.r + 0.2f);

    game.SetKey(Key::W, false);
    // E lets a leg go limp: the walker walks on the other; E again blends it back in over a second.
    const strida::StridaStepper5& stepper = *control.strida;
    const strida::StridaMix& mixer = *FindFirst<strida::StridaMix>();
    game.TapKey(Key::E);
    // The engine holds one step for each walking leg, so a limp leg brings the count from two to
    // one.
    game.RunFor(0.5f);
    EXPECT_EQ(stepper.engine.steps.size(), 1u);
    game.TapKey(Key::E);
    // Half of the one-second blend, hence a progress near 0.5.
    game.RunFor(0.5f);
    EXPECT_NEAR(mixer.progress, 0.5f, 0.1f);
    EXPECT_EQ(stepper.engine.steps.size(), 1u) << "not until the blend is done";
    // Brings the time since the second E to 1.2 s, beyond the end of the blend.
    game.RunFor(0.7f);
    EXPECT_EQ(stepper.engine.steps.size(), 2u);
    EXPECT_FALSE(mixer.IsEnabled());

    game.TapKey(Key::Tab);
    game.SetKey(Key::W, true);
    game.RunFor(1.0f);
    game.SetKey(Key::W, false);
    EXPECT_GT(Distance(game.Position(), deerStart), 2.0f) << "the keys are the deer's again";
    EXPECT_FALSE(panel.IsActive());
}

TEST(WalkerLab, EDropsAWalkerAsARagdollEAgainRaisesItAndQMakesItJump)
{
    PlayerGame game({.scene = SceneName::WalkerLab});
    game.RunFor(1.0f);
    const strida::StridaSwitcherWIP& switcher = *FindFirst<strida::StridaSwitcherWIP>();
    const SceneObject& hull = *switcher.geometry->FindChild("Hull");
    // The height while standing is the measure for the jump, the fall and the rise below.
    const float standing = hull.Position().y;
    EXPECT_GT(standing, 2.8f);

    game.TapKey(Key::Q);
    // The check has to fall while the walker is still off the ground; the 1.5 s that follow leave
    // time to land.
    game.RunFor(0.6f);
    EXPECT_GT(hull.Position().y, standing + 0.8f) << "in the air";
    game.RunFor(1.5f);
    EXPECT_NEAR(hull.Position().y, standing, 0.3f) << "landed and walking";

    game.TapKey(Key::E);
    game.RunFor(2.0f);
    EXPECT_TRUE(switcher.ragdoller->isRagdoll);
    EXPECT_FALSE(switcher.animator->IsEnabled());
    EXPECT_LT(hull.Position().y, standing - 1.0f) << "fallen";

    game.TapKey(Key::E);
    game.RunFor(2.5f);
    EXPECT_FALSE(switcher.ragdoller->isRagdoll);
    // The rise must have finished and handed over to the idle state, not merely have begun.
    EXPECT_EQ(switcher.animator->CurrentState(), "Idle_simple");
    EXPECT_NEAR(hull.Position().y, standing, 0.3f) << "up again";
}

TEST(WalkerLab, ASeekerFromItsPadChasesTheWalkerThatTabDrives)
{
    PlayerGame game({.scene = SceneName::WalkerLab});
    game.RunFor(0.5f);
    const SceneObject& quarry = FindFirst<strida::MoveControl1>()->strida->Object();
    const kestro::SeekerMissile3D2* seeker = FindFirst<kestro::SeekerMissile3D2>();
    ASSERT_NE(seeker, nullptr);
    const float start = Distance(seeker->Object().Position(), quarry.Position());
    game.RunFor(1.0f);
    // No key has been pressed, so the seeker picks this walker even before Tab hands it the keys.
    EXPECT_EQ(seeker->target.Get(), &quarry);
    EXPECT_LT(Distance(seeker->Object().Position(), quarry.Position()), start - 4);
}

TEST(WalkerLab, ARevivalRisesFromWhereTheWalkerFellAndALimpLegRejoinsTheWalkWithoutAJump)
{
    PlayerGame game({.scene = SceneName::WalkerLab});
    game.RunFor(1.0f);
    const strida::StridaSwitcherWIP& switcher = *FindFirst<strida::StridaSwitcherWIP>();
    game.TapKey(Key::E);
    game.RunFor(2.0f);
    // Measuring starts right after this key press, so the change from ragdoll to rise lies within
    // the 40 frames.
    game.TapKey(Key::E);
    // About the rise's own pace, 1.2 m/s at most: no part leaps to the rise's first pose.
    EXPECT_LT(LargestStep(game, switcher.geometry->Children(), 40), 0.15f);
    game.RunFor(2.0f);
    EXPECT_EQ(switcher.animator->CurrentState(), "Idle_simple");
    EXPECT_FALSE(switcher.fromLimp->IsEnabled());
    EXPECT_FALSE(switcher.ragdoller->canRiseFromRagdoll);

    const strida::StridaRagdoll3& limp = *FindFirst<strida::StridaRagdoll3>();
    // Without Tab, E drops the other walker, as above; after it, E works the leg of the walker
    // being driven.
    game.TapKey(Key::Tab);
    game.TapKey(Key::E);
    game.RunFor(1.5f);
    // The 72 frames measured next cover the whole return of the leg, including the moment it takes
    // up walking again.
    game.TapKey(Key::E);
    // Over the blend and a moment after it the foot keeps to a walking pace: it does not drop to the ground at the end.
    EXPECT_LT(LargestStep(game, limp.Object().Children(), 72), 0.2f);
    // The two are equal only if the timer stops at its limit and does not run past it.
    EXPECT_EQ(limp.currentActivationTime, limp.activationTime);
}

TEST(WalkerLab, FHandsTheKeysToAWalkerThatWalksTheFloorsAxesAndFacesThePointer)
{
    PlayerGame game({.scene = SceneName::WalkerLab});
    game.RunFor(0.5f);
    const strida::MoveControl2& control = *FindFirst<strida::MoveControl2>();
    const SceneObject& body = control.strida->Object();
    const Vec3 start = body.Position();
    const Vec3 deerStart = game.Position();

    game.TapKey(Key::F);
    // The pointer is placed before W goes down, so walking and turning are tested together: the
    // walk must follow the floor's axis although the body turns aside.
    game.Point({1100, 360}, GameFixture::PointerAction::Move); // Off to the right of the walker on the screen.
    game.SetKey(Key::W, true);
    game.RunFor(3.0f);
    game.SetKey(Key::W, false);
    EXPECT_GT(body.Position().z - start.z, 3.0f) << "W walks toward the floor's +Z";
    EXPECT_LT(Distance(game.Position(), deerStart), 0.3f) << "while the deer waits";
    EXPECT_FALSE(Screen().isCursorLocked) << "the pointer is free to aim with";
    const Vec3 facing = body.Rotation() * Vec3(1, 0, 0); // A walker's forward is its +X.
    EXPECT_GT(facing.x, 0.5f) << "it turned to the pointer, on its right";
    ASSERT_TRUE(control.aimTarget);
    EXPECT_GT(control.aimTarget->Position().x, body.Position().x + 1.0f) << "the ring lies where the pointer aims";

    game.TapKey(Key::Tab); // Taking the other walker gives this one back.
    game.Step();
    EXPECT_FALSE(control.focusGrabber->grab);
    EXPECT_TRUE(Screen().isCursorLocked) << "the other walker's camera looks round by the mouse";
    // The second Tab returns the keys from the walker that the first one took, not from the one F
    // had chosen.
    game.TapKey(Key::Tab);
    game.SetKey(Key::W, true);
    game.RunFor(1.0f);
    game.SetKey(Key::W, false);
    EXPECT_GT(Distance(game.Position(), deerStart), 2.0f) << "the keys are the deer's again";
}

TEST(WalkerLab, WalkingIntoTheDummyPlaysATumbleThatDropsItLimpAndThenItStandsBackUp)
{
    PlayerGame game({.scene = SceneName::WalkerLab});
    game.RunFor(0.5f);
    SceneObject& dummy = *FindObject("Tumble Dummy");
    const Animator& animator = *dummy.Get<Animator>();
    const strida::StridaRagdollSwitch& ragdoll = *dummy.Get<strida::StridaRagdollSwitch>();
    const SceneObject& chest = *dummy.FindChild("Chest");
    // Serves twice: the chest must fall at least 0.5 m below this point and later come back to
    // within 1 cm of it.
    const Vec3 standing = chest.Position();
    EXPECT_FALSE(ragdoll.isRagdoll);

    // Placing the deer 0.2 m from the dummy's origin makes them touch without a walk up to it.
    game.Teleport(dummy.Position() + Vec3(0, 0, -0.2f));
    EXPECT_TRUE(game.RunUntil([&] { return animator.CurrentState() == "Tumble"; }, 1.0f));
    EXPECT_TRUE(ragdoll.isRagdoll) << "the state's hook made it a ragdoll";
    // Moves the deer 6 m off, out of the way of the fall and of the rise.
    game.Teleport(dummy.Position() + Vec3(0, 0, -6));
    game.RunFor(1.5f);
    EXPECT_LT(chest.Position().y, standing.y - 0.5f) << "it fell";

    EXPECT_TRUE(game.RunUntil([&] { return animator.CurrentState() == "Stand"; }, 4.0f));
    EXPECT_FALSE(ragdoll.isRagdoll) << "leaving the state ended the ragdoll";
    // The animator is already in Stand while the body is still on its way up, so the recovery is
    // asked separately.
    EXPECT_TRUE(dummy.Get<strida::RagdollRecovery>()->IsRising());
    EXPECT_LT(LargestStep(game, dummy.Children(), 90), 0.15f) << "it eases up rather than jumping";
    EXPECT_THAT(chest.Position(), IsNear(standing, 0.01f)) << "and stands where it stood";
}

} // namespace
} // namespace vorrel
