/*
 * Exercises small physics components in simulated worlds: a test builds its objects, lets frames
 * or seconds pass, then compares positions, velocities and flags with bounds. Most setups turn
 * gravity off, so that the measured motion comes from the component under test. Keys go through
 * the shared input state and take effect in the frames run afterwards, which is why feeding and
 * stepping are paired in one helper. Tests that press keys also release them before they end.
 */
#include "content/creatures/deer.h"
#include "engine/input/input_state.h"
#include "engine/render/camera.h"
#include "engine/time/clock.h"
#include "game/core/update_manager.h"
#include "game/mechanisms/props/physics_toys.h"
#include "game/world/npc/npc_root.h"
#include "kits/puppet/build_puppet.h"

#include "support/physics_props.h"
#include "support/test_world.h"

namespace vorrel {
namespace {

using namespace props;

// Frames run after the key is fed because components see the change only when they next update; a
// check straight after FeedKey would still find the old state.
void HoldKey(TestWorld& world, Key key, bool isDown)
{
    Input().FeedKey(key, isDown);
    world.RunFrames();
}

TEST(Floater, LiftsWhatIsBelowTheWaterLineAndDriftsEverythingAlongX)
{
    // Water line at 1: a start at 0 is one unit below it and must climb more than 0.1, while a
    // start at exactly 1 must keep its height. Both must drift along x.
    for (const auto& [start, rises] : {std::pair{0.0f, true}, {1.0f, false}}) {
        TestWorld world;
        Rigidbody& duck = Crate({0, start, 0}, Vec3(0.3f));
        // With gravity on, the body at the line would sink and hide whether the floater itself
        // moves it vertically.
        duck.SetUseGravity(false);
        duck.Object().Add<Floating>().waterHeight = 1.0f;
        world.RunFor(0.2f);
        EXPECT_EQ(duck.Object().Position().y > start + 0.1f, rises) << "from " << start;
        EXPECT_GT(duck.Object().Position().x, 0.0f) << "the drift pushes along x";
        if (!rises) {
            EXPECT_NEAR(duck.Object().Position().y, start, 1e-3f) << "exactly at the line there is no lift";
        }
    }
}

TEST(SpinningTop, SpinsOnlyWhileTheCameraIsNearAndSeesIt)
{
    TestWorld world;
    NewObject("UpdateManager").Add<UpdateManager>();
    SceneObject& eye = NewObject("Camera");
    eye.Add<Camera>();
    Rigidbody& top = Crate({0, 0, 5}, Vec3(0.5f));
    top.SetUseGravity(false);
    auto& toy = top.Object().Add<RoundPlay>();
    world.RunFrames(2);
    // Visibility is set by hand, so the result doesn't depend on anything being rendered.
    toy.visible = true;
    world.RunFor(0.5f);
    EXPECT_TRUE(toy.movePhysics);
    EXPECT_GT(std::abs(top.AngularVelocity().y), 0.1f);

    // The first two cases break one condition each, distance (z 25) and then visibility (z 5 but
    // hidden). The last restores both and so also proves that the toy starts again after having
    // stopped.
    for (const auto& [position, visible, spins] :
         {std::tuple{Vec3(0, 0, 25), true, false}, {Vec3(0, 0, 5), false, false}, {Vec3(0, 0, 5), true, true}}) {
        top.Object().SetPosition(position);
        toy.visible = visible;
        world.RunFrames(2);
        EXPECT_EQ(toy.movePhysics, spins) << position.z << (visible ? " seen" : " hidden");
    }
}

TEST(Roller, TurnsByTangentSpeedOverRadiusAboutItsOwnX)
{
    TestWorld world;
    Rigidbody& body = Crate({}, Vec3(0.5f));
    auto& roller = body.Object().Add<Roller>();
    roller.tangentSpeed = 0.5f;
    roller.radius = 0.25f; // 2 rad/s.
    world.RunFrames();
    EXPECT_TRUE(body.IsKinematic());
    // Sampled after the first frames, so that whatever the start-up does to the pose is left out
    // of the measured turn.
    const Quat from = body.Object().Rotation();
    world.RunFor(0.5f);
    // Taking the inverse of the old rotation on the left expresses the turn in the body's own
    // frame, which is what the axis check needs. The expected angle is 0.5 / 0.25 = 2 rad/s for
    // 0.5 s, that is 1 rad or 57.3 degrees.
    const Quat turn = Inverse(from) * body.Object().Rotation();
    EXPECT_NEAR(glm::degrees(glm::angle(turn)), 57.29578f, 1.5f);
    EXPECT_THAT(glm::axis(turn), IsNear(axis::right, 0.01f));
}

/// A deer-shaped townsperson with its ragdoll, standing at the origin.
struct Townsperson {
    // The members initialise in declaration order and depend on it: the deer is built on the root,
    // and the ragdoll reads the deer's model and ragdoll description.
    SceneObject& root = NewObject("Townsperson");
    Deer deer = AddDeer(root);
    Puppet& ragdoll = BuildPuppet(root.AddChild("Puppet"), *deer.model, deer.ragdoll, Layer::EnemyRagdoll);
    NPCRoot& npc = root.Add<NPCRoot>();
};

TEST(Rocket, FliesAndGoesLimpWhileAKeyIsHeldAndAKilledRiderStaysLimp)
{
    // The same flight is run with a living rider and with one whose life is 0; they differ only in
    // what happens once the key is let go.
    for (const float life : {100.0f, 0.0f}) {
        TestWorld world;
        // Declared after the world, so the world is constructed first and outlives the references
        // held here.
        Townsperson rider;
        rider.npc.life = life;
        Rigidbody& rocket = Crate({5, 1, 0}, Vec3(0.3f));
        rocket.SetUseGravity(false);
        auto& force = rocket.Object().Add<RocketForce>();
        force.ragdollRig = rider.ragdoll;
        // The nose is one unit above the rocket's origin, so thrust towards it raises y from the
        // starting height of 1.
        force.head = rocket.Object().AddChild("Nose", {0, 1, 0});
        world.RunFrames(2);

        HoldKey(world, Key::Space, true);
        world.RunFor(0.3f);
        EXPECT_GT(rocket.Object().Position().y, 1.2f) << "towards its nose";
        EXPECT_EQ(rider.ragdoll.GetState(), Puppet::State::Dead);
        HoldKey(world, Key::Space, false);
        world.RunFrames(2);
        // Releasing the key revives the ragdoll of a rider with life left; with life 0 it must
        // stay Dead.
        EXPECT_EQ(rider.ragdoll.GetState(), life > 0.0f ? Puppet::State::Alive : Puppet::State::Dead)
            << "life " << life;
    }
}

TEST(MilkPusher, BlowsAwayWhatStandsBesideItOnlyWhileAKeyIsHeld)
{
    TestWorld world;
    BoxCollider& zone = Block({}, Vec3(4.0f), Layer::Zone);
    zone.SetTrigger(true);
    zone.Object().Add<MilkPusher>().force = 30.0f;
    Rigidbody& crate = Crate({1, 0, 0}, Vec3(0.4f));
    crate.SetUseGravity(false);
    // A control run: the crate is already inside the trigger, so its staying at x = 1 shows that
    // contact alone doesn't push.
    world.RunFor(0.3f);
    EXPECT_NEAR(crate.Object().Position().x, 1.0f, 1e-3f) << "nothing without a key";
    HoldKey(world, Key::W, true);
    world.RunFor(0.3f);
    EXPECT_GT(crate.Object().Position().x, 1.3f) << "pushed away from the pusher";
    Input().FeedKey(Key::W, false);
}

TEST(Spawner, DropsTheFirstCopyAtOnceAndOneATenthOfASecondWhileAKeyIsHeld)
{
    TestWorld world;
    NewObject("UpdateManager").Add<UpdateManager>();
    auto& spawner = NewObject("Spawner").Add<BirthChild>();
    spawner.childTemplate = Template("Ball", [](SceneObject&) {});
    // No copy may appear in this second, yet the countdown keeps running, so the key press below
    // finds it already expired.
    world.RunFor(1.0f);
    EXPECT_EQ(spawner.born, 0);
    HoldKey(world, Key::Space, true);
    EXPECT_EQ(spawner.born, 1) << "the countdown ran out while waiting";
    // One copy exists already and a second at one per 0.1 s adds about ten, which gives 11; the
    // lower bound of 9 leaves room for intervals rounded up to whole frames.
    world.RunFor(1.0f);
    EXPECT_GE(spawner.born, 9) << "a copy about every tenth of a second";
    EXPECT_LE(spawner.born, 11);
    HoldKey(world, Key::Space, false);
    // Read after the frames in which the release was noticed, so a copy made just before them is
    // not mistaken for a late one.
    const int born = spawner.born;
    world.RunFor(0.5f);
    EXPECT_EQ(spawner.born, born);
}

TEST(Follower, KeepsTheOffsetItHadFromItsTarget)
{
    TestWorld world;
    SceneObject& target = NewObject("Target");
    SceneObject& bird = NewObject("Bird");
    bird.SetPosition({1, 2, 3});
    bird.Add<RelativePosition>().target = target;
    // The follower needs a frame to record its offset before the target moves. With the target
    // still at the origin that offset is (1, 2, 3), so moving it to (10, 0, -5) puts the bird at
    // (11, 2, -2).
    world.RunFrames();
    target.SetPosition({10, 0, -5});
    world.RunFrames(2);
    EXPECT_THAT(bird.Position(), IsNear(Vec3(11, 2, -2), 1e-4f));
}

// Shared setup for the booster tests: a weightless body with its controller, a camera and the two
// bound actions. The world is the first member because the initialisers after it create objects.
struct BoosterRig {
    TestWorld world;
    UpdateManager& manager = NewObject("UpdateManager").Add<UpdateManager>();
    Rigidbody& body = Crate({}, Vec3(0.5f));
    Test::BoosterController& controller = body.Object().Add<Test::BoosterController>();

    BoosterRig()
    {
        NewObject("Camera").Add<Camera>();
        Input().Bind("Human", {.keys = {Key::LeftShift}});
        Input().Bind("Jump", {.keys = {Key::Space}});
        body.SetUseGravity(false);
        controller.rigidbody = body;
        // Longer than the 0.6 s after which the burst test expects another burst, so no test
        // begins close to start-up.
        world.RunFor(1.0f);
    }
};

TEST(Booster, PushesBackwardsAtRestAndStopsDeadWhenLetGo)
{
    BoosterRig rig;
    HoldKey(rig.world, Key::LeftShift, true);
    EXPECT_TRUE(rig.controller.boosting);
    rig.world.RunFor(0.5f);
    EXPECT_LT(rig.body.Velocity().z, -0.1f) << "the stick at rest pushes backwards";
    // The few frames run by HoldKey must be enough for the stop; no extra time is given to slow
    // down.
    HoldKey(rig.world, Key::LeftShift, false);
    EXPECT_FALSE(rig.controller.boosting);
    EXPECT_NEAR(rig.body.Velocity().z, 0.0f, 0.05f) << "letting go stops it across the ground";
}

TEST(Booster, PressingAAndDTogetherBurstsOnceWithinTheCoolDown)
{
    BoosterRig rig;
    HoldKey(rig.world, Key::LeftShift, true);
    // Both keys are fed before a frame runs, so the controller finds them newly pressed together.
    // It must answer with one burst, not one per key.
    Input().FeedKey(Key::A, true);
    Input().FeedKey(Key::D, true);
    rig.world.RunFrames();
    EXPECT_EQ(rig.controller.bursts, 1);
    rig.world.RunFrames();
    EXPECT_LT(rig.body.Velocity().x, 0.0f) << "the first, leftwards, wins";
    Input().FeedKey(Key::A, false);
    Input().FeedKey(Key::D, false);
    // Both keys are up during the wait, so that D below counts as a fresh press and the cool-down
    // is the only thing that could hold it back.
    rig.world.RunFor(0.6f);
    HoldKey(rig.world, Key::D, true);
    EXPECT_EQ(rig.controller.bursts, 2) << "after the cool-down";
    Input().FeedKey(Key::D, false);
    Input().FeedKey(Key::LeftShift, false);
}

} // namespace
} // namespace vorrel
