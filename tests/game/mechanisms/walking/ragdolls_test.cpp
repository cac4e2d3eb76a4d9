/*
 * Checks how a walker passes between its procedural walk, an animation and a ragdoll. The first
 * tests take one component at a time: the mixer that blends two poses, the switch that holds or
 * frees parts, the ragdolls that hang from a body or leave it, and the animation hook that starts
 * one. The Switcher tests then join them in one walker and drive it with keys. A freed part is
 * recognised by its body no longer being kinematic, and most changes need a frame or two before
 * they can be read.
 */
#include "engine/animation/animator.h"
#include "engine/input/input_state.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "game/core/update_manager.h"
#include "game/mechanisms/walking/ragdoll_starter.h"
#include "game/mechanisms/walking/strida_mix.h"
#include "game/mechanisms/walking/strida_ragdoll1.h"
#include "game/mechanisms/walking/strida_ragdoll2.h"
#include "game/mechanisms/walking/strida_ragdoll_switch.h"
#include "game/mechanisms/walking/strida_stepper5.h"
#include "game/mechanisms/walking/strida_switcher_wip.h"
#include "game/mechanisms/walking/strida_transform_copier.h"

#include "support/test_world.h"

namespace vorrel::strida {
namespace {

class Ragdolls : public testing::Test {
protected:
    TestWorld world;
    UpdateManager& manager = NewObject("Scheduler").Add<UpdateManager>();
};

TEST_F(Ragdolls, AMixerShowsTheProceduralPoseAtOneAndTheEarlierPoseAtZero)
{
    // The earlier pose is the stored (0, 0, 0) plus the displacement (0, 1, 0). Halfway to the
    // procedural (4, 0, 0) that gives (2, 0.5, 0).
    for (const auto& [progress, expected] :
         {std::pair{1.0f, Vec3(4, 0, 0)}, {0.0f, Vec3(0, 1, 0)}, {0.5f, Vec3(2, 0.5f, 0)}}) {
        SceneObject& root = NewObject("Walker");
        SceneObject& part = root.AddChild("Part");
        part.Add<Rigidbody>().SetKinematic(true);
        auto& mixer = root.Add<StridaMix>();
        mixer.displaceState1 = {0, 1, 0};
        mixer.restore1StateInUpdate = false;
        // Lets the mixer get going before its steps are played by hand.
        world.RunFrames(3);
        mixer.progress = progress;
        part.SetLocalPosition({}); // The pose early in the pass,
        // Has to come between the two writes: any later and it would record the walking pose,
        // leaving nothing to blend with.
        mixer.storeState1();
        part.SetLocalPosition({4, 0, 0}); // and the one the walking parts then give it.
        mixer.tick(0);
        EXPECT_THAT(part.LocalPosition(), IsNear(expected, 1e-4f)) << "progress " << progress;
        // Removal is deferred, so a frame is run before the next case builds its own walker.
        root.DestroyLater();
        world.RunFrames();
    }
}

TEST_F(Ragdolls, PartsHeldBeforeAnyRagdollEndedStayWhereTheyAre)
{
    SceneObject& leg = NewObject("Leg");
    SceneObject& part = leg.AddChild("Shin", {0.3f, -1, 0.2f});
    part.Add<Rigidbody>().SetUseGravity(false);
    auto& ragdoll = leg.Add<StridaRagdollSwitch>();
    ragdoll.canRiseFromRagdoll = true;
    world.RunFrames(3);
    // No ragdoll has ended yet, so there is no recorded pose to return to. The part must keep the
    // place it was given and not jump to a default one.
    EXPECT_THAT(part.LocalPosition(), IsNear(Vec3(0.3f, -1, 0.2f), 1e-5f));
    EXPECT_TRUE(part.Get<Rigidbody>()->IsKinematic());

    ragdoll.isRagdoll = true;
    world.RunFrames(2);
    EXPECT_FALSE(part.Get<Rigidbody>()->IsKinematic());
    // Moves the freed part by hand, as a fall would. Without gravity it stays there until the
    // ragdoll ends, and this becomes the pose to hold.
    part.SetLocalPosition({1, -2, 0});
    ragdoll.isRagdoll = false;
    world.RunFrames(2);
    // Pushes the part off the held pose, to show that the switch keeps bringing it back and does
    // not set it just once.
    part.SetLocalPosition({5, 5, 5});
    world.RunFrames(2);
    EXPECT_THAT(part.LocalPosition(), IsNear(Vec3(1, -2, 0), 1e-3f)) << "held where the ragdoll ended";
}

// Adds a body without gravity, so that movement in these tests comes from the components under
// test and not from falling.
Rigidbody& FloatingBody(SceneObject& part)
{
    auto& body = part.Add<Rigidbody>();
    body.SetUseGravity(false);
    return body;
}

TEST_F(Ragdolls, AWholeRagdollFallsFromTheBodyItHangsFromWhileTheRestOfTheWalkerFreezes)
{
    SceneObject& walker = NewObject("Walker");
    Rigidbody& trunk = FloatingBody(walker);
    auto& stepper = walker.Add<StridaStepper5>();
    stepper.bodyRigid = trunk;
    Rigidbody& frame = FloatingBody(walker.AddChild("Frame"));
    // The ragdoll is a child of the walker it falls from, so freezing the walker's bodies has to
    // leave out the ragdoll's own parts as well as the trunk.
    SceneObject& doll = walker.AddChild("Ragdoll");
    SceneObject& torso = doll.AddChild("Torso", {0, -1, 0});
    Rigidbody& torsoBody = FloatingBody(torso);
    auto& torsoBox = torso.Add<BoxCollider>();
    auto& hanger = torso.Add<SwingJoint>();
    auto& ragdoll = doll.Add<StridaRagdoll1>();
    ragdoll.stepper = stepper;
    // Names the one walker body that is to stay simulated. The joints listed below are connected
    // to it when the ragdoll starts.
    ragdoll.usedByStepper = trunk;
    ragdoll.jointsToConnect = {&hanger};
    world.RunFrames(2);
    EXPECT_TRUE(torsoBody.IsKinematic());
    EXPECT_FALSE(torsoBox.IsEnabled());
    EXPECT_FALSE(hanger.IsEnabled()) << "detached until the ragdoll starts";

    // Takes effect within the call: the checks below run without a frame in between.
    ragdoll.startRagdoll();
    EXPECT_TRUE(ragdoll.isRagdoll);
    EXPECT_FALSE(trunk.IsKinematic()) << "the body it hangs from stays simulated";
    EXPECT_TRUE(frame.IsKinematic()) << "the walker's other bodies freeze";
    EXPECT_FALSE(torsoBody.IsKinematic()) << "the ragdoll's own parts fall, though they lie within the walker";
    EXPECT_TRUE(torsoBox.IsEnabled());
    EXPECT_TRUE(hanger.IsEnabled());
    EXPECT_EQ(hanger.ConnectedBody(), &trunk);
    EXPECT_FALSE(stepper.IsEnabled());
}

TEST_F(Ragdolls, AKnockedOffLegLeavesTheWalkerAndIsPushedAwayFromIt)
{
    SceneObject& walker = NewObject("Walker");
    walker.SetPosition({0, 5, 0});
    Rigidbody& trunk = FloatingBody(walker);
    auto& stepper = walker.Add<StridaStepper5>();
    stepper.bodyRigid = trunk;
    // The leg starts at (1, 5, 0) in the world, to the trunk's +X side, which decides the
    // directions of the push checked below.
    SceneObject& leg = walker.AddChild("Leg", {1, 0, 0});
    Rigidbody& legBody = FloatingBody(leg);
    auto& joint = leg.Add<SwingJoint>();
    joint.Connect(&trunk);
    auto& switcher = leg.Add<StridaRagdollSwitch>();
    auto& knock = leg.Add<StridaRagdoll2>();
    knock.stepper = stepper;
    knock.bodyJoint = joint;
    knock.repulsion = 40;
    world.RunFrames(2);

    knock.start();
    world.RunFrames(2);
    EXPECT_EQ(leg.Parent(), nullptr);
    // Under its parent the leg's local height was 0, so leaving the walker without converting the
    // pose would drop it to the ground level.
    EXPECT_NEAR(leg.Position().y, 5, 1e-3f) << "it keeps its world pose";
    EXPECT_TRUE(switcher.isRagdoll);
    EXPECT_FALSE(legBody.IsKinematic());
    EXPECT_EQ(leg.Get<Joint>(), nullptr) << "the joint is gone";
    // The push acts on both bodies along the line between them: the leg goes towards +X and the
    // trunk back towards -X.
    EXPECT_GT(legBody.Velocity().x, 0.1f);
    EXPECT_LT(trunk.Velocity().x, -0.1f);

    knock.start(); // There is no way back.
    world.RunFrames(2);
    EXPECT_TRUE(switcher.isRagdoll);
    EXPECT_EQ(leg.Parent(), nullptr);
}

TEST_F(Ragdolls, AnAnimationStateHoldsTheRagdollWhileItPlays)
{
    SceneObject& figure = NewObject("Figure");
    SceneObject& arm = figure.AddChild("Arm");
    Rigidbody& armBody = FloatingBody(arm);
    auto& ragdoll = figure.Add<StridaRagdollSwitch>();
    auto& animator = figure.Add<Animator>();
    // Two states switched by one flag. With a fade of 0 there is no stretch in which both states
    // play, so the ragdoll's start and end can be checked after a few frames.
    animator.controller =
        MakeController({{.name = "Stand"}, {.name = "Fall"}},
                       {{.from = "Stand", .to = "Fall", .conditions = {when::Is("Dead")}, .fade = 0},
                        {.from = "Fall", .to = "Stand", .conditions = {when::IsNot("Dead")}, .fade = 0}});
    // The hook belongs to the state and not to the figure: entering Fall turns on the figure's
    // ragdoll switch and leaving it turns the switch off.
    animator.AddStateHook<RagdollStarter>("Fall");
    world.RunFrames(3);
    EXPECT_TRUE(armBody.IsKinematic());

    animator.SetBool("Dead", true);
    world.RunFrames(3);
    EXPECT_TRUE(ragdoll.isRagdoll);
    EXPECT_FALSE(armBody.IsKinematic());

    animator.SetBool("Dead", false);
    world.RunFrames(3);
    EXPECT_FALSE(ragdoll.isRagdoll);
    EXPECT_TRUE(armBody.IsKinematic());
}

/// A walker whose body a copier follows, and a figure with an animator, two mixers and a ragdoll of one part.
class Switcher : public Ragdolls {
protected:
    // Wires the parts together and lets three frames pass, so each test starts with the walker on
    // its feet and the figure following it.
    void SetUp() override
    {
        auto& trunk = FloatingBody(walker);
        stepper.bodyRigid = trunk;
        copier.target = figure.AddChild("Hull");
        FloatingBody(*copier.target);
        const ClipPtr still = Share({.length = 1, .loops = true});
        // The tests rely on these lengths: the jump lasts 3 s and the revival 1 s. An exit time of
        // 1 returns to idle when the clip has ended. The transition to Revive names no starting
        // state, so it does not depend on where the fall interrupted the animator.
        animator.controller = MakeController(
            {{.name = "Idle_simple", .clip = still},
             {.name = "Simple_jump", .clip = Share({.length = 3})},
             {.name = "Revive", .clip = Share({.length = 1})}},
            {{.from = "Idle_simple", .to = "Simple_jump", .conditions = {when::Triggered("Jump2")}, .fade = 0},
             {.from = "Simple_jump", .to = "Idle_simple", .fade = 0, .exitTime = 1},
             {.to = "Revive", .conditions = {when::Triggered("Revive")}, .fade = 0},
             {.from = "Revive", .to = "Idle_simple", .fade = 0, .exitTime = 1}});
        switcher.animationToRagdoll = figure.Add<StridaMix>();
        switcher.allToStepper = figure.Add<StridaMix>();
        switcher.ragdoller = ragdoll;
        switcher.stepper = stepper;
        switcher.animator = animator;
        switcher.geometry = figure;
        // Where the figure sits relative to the walker. The offset is used in both directions:
        // added when the figure follows the walker, taken off when the walker follows the figure.
        switcher.animationDisplacement = {0, -1, 0};
        world.RunFrames(3);
    }

    // Holds the key for one frame and leaves it up for another, so that the next Tap is a new
    // press. Two frames pass in each call.
    void Tap(Key key)
    {
        Input().FeedKey(key, true);
        world.RunFrames();
        Input().FeedKey(key, false);
        world.RunFrames();
    }

    // Members are built in the order they are declared, after the world and scheduler of the base
    // class, so each object has to stand above the components added to it.
    SceneObject& walker = NewObject("Walker");
    StridaStepper5& stepper = walker.Add<StridaStepper5>();
    StridaTransformCopier& copier = walker.Add<StridaTransformCopier>();
    SceneObject& figure = NewObject("Figure");
    Animator& animator = figure.Add<Animator>();
    StridaRagdollSwitch& ragdoll = figure.Add<StridaRagdollSwitch>();
    StridaSwitcherWIP& switcher = walker.Add<StridaSwitcherWIP>();
};

TEST_F(Switcher, EDropsTheWalkerAsARagdollAndEAgainLetsItGetUpIntoItsWalk)
{
    EXPECT_TRUE(switcher.stepperIsTurnedOn());
    EXPECT_THAT(figure.Position(), IsNear(walker.Position() + Vec3(0, -1, 0), 1e-4f)) << "the figure follows";

    Tap(Key::E);
    EXPECT_FALSE(switcher.stepperIsTurnedOn());
    // At 1 the copier lets go of its target, which leaves the hull free to fall with its own body.
    EXPECT_EQ(copier.transition, 1);
    EXPECT_TRUE(ragdoll.isRagdoll);
    EXPECT_FALSE(copier.target->Get<Rigidbody>()->IsKinematic());
    EXPECT_FALSE(animator.IsEnabled());
    EXPECT_FALSE(switcher.allToStepper->IsEnabled());
    // Moves the figure as a fall would. The walker ends at (3, 0, 0) - (0, -1, 0) = (3, 1, 0).
    figure.SetPosition({3, 0, 0});
    world.RunFrames();
    EXPECT_THAT(walker.Position(), IsNear(Vec3(3, 1, 0), 1e-4f)) << "the walker follows the fallen figure";

    Tap(Key::E);
    EXPECT_TRUE(switcher.stepperIsTurnedOn());
    EXPECT_FALSE(ragdoll.isRagdoll);
    EXPECT_TRUE(animator.IsEnabled());
    // Lands inside the 1 s revival, where the blend must be under way but not finished.
    world.RunFor(0.4f);
    EXPECT_EQ(animator.CurrentState(), "Revive");
    EXPECT_GT(switcher.allToStepper->progress, 0.2f) << "the walk blends in as the revival plays";
    EXPECT_LT(switcher.allToStepper->progress, 0.9f);
    // Well past the end of the revival, so the figure is idle again and the walk has taken over
    // completely.
    world.RunFor(1.5f);
    EXPECT_EQ(animator.CurrentState(), "Idle_simple");
    EXPECT_EQ(switcher.allToStepper->progress, 1);
    EXPECT_FALSE(ragdoll.IsEnabled());
    EXPECT_FALSE(switcher.animationToRagdoll->IsEnabled()) << "nothing holds the revival's pose once it is up";
}

TEST_F(Switcher, QJumpsOnlyFromIdleAndTheMiddleThirdOfTheJumpShowsTheAnimationAlone)
{
    Tap(Key::Q);
    ASSERT_EQ(animator.CurrentState(), "Simple_jump");
    // The jump is 3 s long, so this waits for what is left until 1.5 s, the middle of the clip,
    // whatever the key presses have already used up.
    world.RunFor(1.5f - animator.NormalizedTime() * 3);
    EXPECT_NEAR(animator.NormalizedTime(), 0.5f, 0.05f);
    EXPECT_EQ(switcher.allToStepper->progress, 0);
    Tap(Key::Q); // Not idle: no second jump.
    // Runs past the 3 s end of the jump. Had the second press been remembered, a new jump would be
    // playing here instead of idle.
    world.RunFor(1.7f);
    EXPECT_EQ(animator.CurrentState(), "Idle_simple");
    EXPECT_EQ(switcher.allToStepper->progress, 1);

    Tap(Key::E);
    Tap(Key::Q); // A ragdoll does not jump.
    EXPECT_FALSE(animator.IsEnabled());
    EXPECT_TRUE(ragdoll.isRagdoll);
}

} // namespace
} // namespace vorrel::strida
