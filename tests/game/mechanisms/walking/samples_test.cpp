/*
 * Tries the parts around the walking engine one at a time: ground probes, motors, starters,
 * triggers, dust, focus and followers. A test builds its own small scene, lets frames pass so that
 * the components start and find one another, then acts on one of them and reads its public fields.
 * Time moves on only through the world's run calls, so whatever is checked before the next run is
 * the immediate effect of a call. The last test covers plain helper functions and needs a world
 * just for its final part.
 */
#include "engine/input/input_state.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "game/core/update_manager.h"
#include "game/mechanisms/walking/fire_control.h"
#include "game/mechanisms/walking/focus_grabber.h"
#include "game/mechanisms/walking/geo_data.h"
#include "game/mechanisms/walking/hitscanner.h"
#include "game/mechanisms/walking/motors.h"
#include "game/mechanisms/walking/move_control5.h"
#include "game/mechanisms/walking/mutil.h"
#include "game/mechanisms/walking/step2_event.h"
#include "game/mechanisms/walking/strida_stepper5.h"
#include "game/mechanisms/walking/surface_detectors.h"

#include "support/physics_props.h"
#include "support/test_world.h"

namespace vorrel::strida {
namespace {

/// Counts how often it was started.
class Counter : public Component, public Startable {
public:
    int starts = 0;
    void start() override { ++starts; }
};

/// Marks a muzzle flash.
class Flash : public Component {};

// Tells thrown flakes from resting ones by their `ttl`: exactly -1 means the flake was never
// thrown. A flake placed by hand is therefore left out, and the result can become empty while such
// a flake still exists.
std::vector<Dust1*> FindThrown()
{
    std::vector<Dust1*> thrown = FindAll<Dust1>();
    std::erase_if(thrown, [](const Dust1* flake) { return flake->ttl == -1; });
    return thrown;
}

class Samples : public testing::Test {
protected:
    // Has to stay above `manager`: members are initialised in the order of their declaration, and
    // the initialiser of `manager` already creates an object.
    TestWorld world;
    UpdateManager& manager = NewObject("Scheduler").Add<UpdateManager>();
};

TEST_F(Samples, TheGroundProbePrefersWhatIsBelowAndSinksWhenThereIsNone)
{
    // A block is given by its centre and full size, so the tops lie at -1.05 + 0.05 = -1.0 and at
    // 1.0 + 0.05 = 1.05. Seen from height 0 the two surfaces are almost equally far, which leaves
    // the choice to the preference.
    props::Block({0, -1.05f, 0}, {4, 0.1f, 4});
    props::Block({0, 1.0f, 0}, {4, 0.1f, 4});
    world.RunFrames();
    SurfaceDetector2 probe;
    probe.layer = Layer::Default;
    EXPECT_NEAR(probe.detect({0, 0, 0}, axis::up).y, -1.0f, 1e-3f) << "the ground 1 below beats the ledge 1 above";
    probe.preferLowerThanHigher = 0.4f;
    EXPECT_NEAR(probe.detect({0, 0, 0}, axis::up).y, 1.05f, 1e-3f) << "unless above counts little";

    // Each miss lowers the previous answer by 100500 instead of starting afresh: from 1.05, two
    // misses lead to about -200999. A caller has to look at `found`, because `pos` still holds a
    // number. Floats of that size are about 0.016 apart, hence the wide tolerance.
    const Vec3 last = probe.pos;
    probe.detect({50, 0, 0}, axis::up);
    probe.detect({50, 0, 0}, axis::up);
    EXPECT_FALSE(probe.found);
    EXPECT_NEAR(probe.pos.y, last.y - 2 * 100500, 1.0f);

    SurfaceDetector1 flat;
    EXPECT_EQ(flat.detect({3, 7, -2}, axis::up), Vec3(3, 0, -2)) << "no layers: flat ground at 0";
}

TEST_F(Samples, AProbeInstalledAfterTheLegsWereCollectedStillReachesThem)
{
    SceneObject& walker = NewObject("Walker");
    walker.Add<Rigidbody>();
    auto& stepper = walker.Add<StridaStepper5>();
    for (float z : {-0.3f, 0.3f}) {
        SceneObject& leg = walker.AddChild("Leg", {0, 0, z});
        leg.Add<StridaStep2>();
        leg.Add<StridaSkelLimb1>();
    }
    // The stepper must have collected its legs before the probe is added, or the test would only
    // show the easy order.
    world.RunFrames(2);
    ASSERT_EQ(stepper.engine.steps.size(), 2u);
    auto& probe = walker.Add<StridaSurfaceDetector2>();
    for (Step2* leg : stepper.engine.steps)
        EXPECT_EQ(leg->surfaceDetector, &probe.detector);
    // No segment lengths are set here, so 2 is the reach of a limb with its default sizes.
    EXPECT_NEAR(stepper.engine.steps[0]->maxLen, 2.0f, 1e-5f) << "the limb's reach, worked out before it was copied";
}

TEST_F(Samples, ALandingStartsItsEffectsOnlyAfterALift)
{
    SceneObject& legObject = NewObject("Leg");
    auto& leg = legObject.Add<StridaStep2>();
    leg.step.dockedState = true;
    // The counter sits on a child, so a landing has to reach what lies below the leg and not only
    // the leg's own object.
    auto& counter = legObject.AddChild("Foot").Add<Counter>();
    legObject.Add<Step2Event>();
    world.RunFor(0.5f);
    EXPECT_EQ(counter.starts, 0) << "standing from the start is no landing";
    // Nobody tells the event component about the change; it must notice it while time runs. Both
    // states are therefore held for 0.1 s, as a lift and a landing without a run in between would
    // go unseen.
    leg.step.dockedState = false;
    world.RunFor(0.1f);
    leg.step.dockedState = true;
    world.RunFor(0.1f);
    EXPECT_EQ(counter.starts, 1);
}

TEST_F(Samples, AGunTurnsTowardsItsTargetWithinItsLimits)
{
    // The three cases cover the three outcomes: 10 degrees is followed fully, 30 is cut to the
    // limit of 20, and 45 is so far off that the gun does not turn at all.
    for (auto [degrees, turned] : {std::pair{30.0f, 20.0f}, {45.0f, 0.0f}, {10.0f, 10.0f}}) {
        SceneObject& gun = NewObject("Gun");
        gun.Add<GlobalMotor>();
        auto& aim = gun.Add<DirControl>();
        SceneObject& target = NewObject("Target");
        target.SetPosition(Yaw(degrees) * Vec3(0, 0, 10));
        aim.target = target;
        world.RunFor(0.1f);
        // Reads the rotation asked of the motor, not the one the gun has reached, so the motor's
        // speed has no influence on the result.
        EXPECT_NEAR(Angle(aim.body->targetRot, Quat()), turned, 0.1f) << degrees << " degrees off";
    }
}

TEST_F(Samples, ARecoilKicksAPartBackAndItsMotorReturnsIt)
{
    SceneObject& base = NewObject("Base");
    SceneObject& barrel = base.AddChild("Barrel", {1, 0, 0});
    auto& motor = barrel.Add<LocalMotor>();
    auto& kick = barrel.Add<RecoilLocalMotorStarter>();
    world.RunFrames();
    kick.start();
    // An exact comparison works because no time has passed since the kick. The speed points from
    // the barrel's place at x = 1 back towards the base.
    EXPECT_EQ(motor.localSpeed, Vec3(-1, 0, 0));
    world.RunFor(0.1f);
    EXPECT_LT(barrel.LocalPosition().x, 0.99f) << "it moves away";
    world.RunFor(3);
    EXPECT_THAT(barrel.LocalPosition(), IsNear(Vec3(1, 0, 0), 0.01f)) << "and springs back";
}

TEST_F(Samples, StartersStartWhatTheyCollectedButNotThemselves)
{
    SceneObject& effects = NewObject("Effects");
    auto& counter = effects.Add<Counter>();
    auto& everything = effects.Add<EverythingStarter>();
    world.RunFrames();
    everything.start();
    EXPECT_EQ(counter.starts, 1);

    // The two starters now refer to each other, which would recurse without end if a running
    // starter could be started again. The trace from 1: `everything` starts the counter (2), then
    // `back`, which starts the counter (3) and finds `everything` already running.
    auto& back = NewObject("Other Effects").Add<EverythingStarter>();
    back.Startables._startables = {&counter, &everything};
    everything.Startables._startables.push_back(&back);
    everything.start(); // Each starts the other: once each, and the counter once more.
    EXPECT_EQ(counter.starts, 3) << "started by both, and no further";

    SceneObject& gun = NewObject("Gun");
    auto& shots = gun.Add<Counter>();
    auto& trigger = gun.Add<FireControl2>();
    // The cooldown also runs before the first shot. The refused call at 0.5 s must not restart it:
    // the next one comes at 1.1 s, past the full second but only 0.6 s after the refusal.
    trigger.cooldown = 1;
    world.RunFor(0.5f);
    trigger.beginFire();
    EXPECT_EQ(shots.starts, 0) << "still cooling down";
    world.RunFor(0.6f);
    trigger.beginFire();
    // Comes at the same moment as the shot before it, so the new cooldown has to hold from the
    // shot itself and not from the next frame.
    trigger.beginFire();
    EXPECT_EQ(shots.starts, 1) << "once a cooldown";
}

TEST_F(Samples, AKeyPressFiresOnceHoweverManyStepsItsFrameHas)
{
    Input().Bind("Fire1", {.keys = {Key::F}});
    SceneObject& gun = NewObject("Gun");
    auto& control = gun.Add<FireControl1>();
    control.body = props::Floater({0, 0, 0}).Object();
    control.explosion = Template("Flash", [](SceneObject& root) { root.Add<Flash>(); });
    control.key = "Fire1";
    world.RunFrames(2);
    // The key stays down over two long frames. One flash at the end means that neither the extra
    // physics steps of a frame nor the second frame of holding counts as another press.
    Input().FeedKey(Key::F, true);
    world.RunFrame(0.06); // A long frame with three physics steps.
    world.RunFrame(0.06);
    Input().FeedKey(Key::F, false);
    world.RunFrame(0.06);
    EXPECT_EQ(FindAll<Flash>().size(), 1u);
}

TEST_F(Samples, TheScannerKeepsItsLastHitButSaysWhenItSeesNothing)
{
    BoxCollider& wall = props::Block({10, 0, 0}, {1, 4, 4});
    SceneObject& scanner = NewObject("Scanner");
    auto& scan = scanner.Add<Hitscanner>();
    scan.aim = NewObject("Aim");
    world.RunFrames(3);
    ASSERT_TRUE(scan.hitFound);
    // The wall is 1 thick around x = 10, so its near face is at 9.5.
    EXPECT_NEAR(scan.raycastHit.point.x, 9.5f, 1e-3f);
    // Ignoring the only wall turns the next scan into a miss without moving anything. The aim then
    // goes to the far end of the ray, 100 along X, while `raycastHit` keeps the old wall;
    // `hitFound` is what tells whether the hit is current.
    scan.collidersToIgnore.emplace_back(&wall);
    world.RunFrames(2);
    EXPECT_FALSE(scan.hitFound);
    EXPECT_THAT(scan.aim->Position(), IsNear(Vec3(100, 0, 0), 1e-3f));
    EXPECT_EQ(scan.raycastHit.collider.Get(), &wall) << "the last valid hit stays";
}

TEST_F(Samples, DustStaysStillUntilThrownAndTheFirstThrowIsGentle)
{
    const Template flake("Dust", [](SceneObject& root) { root.Add<Dust1>(); });
    SceneObject& still = Instantiate(flake, {Vec3(3, 0, 0)});
    SceneObject& thrower = NewObject("Thrower");
    // About 71 from the origin, so a first throw that took its speed from a previous position of
    // zero would send the flake far beyond the limit of 5 checked below.
    thrower.SetPosition({50, 0, 50});
    auto& dust = thrower.Add<DustGenerator>();
    dust.dust = flake;
    world.RunFrames(2);
    dust.start();
    world.RunFor(0.5f);
    EXPECT_EQ(still.Position(), Vec3(3, 0, 0));
    const auto thrown = FindThrown();
    ASSERT_EQ(thrown.size(), 1u);
    EXPECT_LT(Distance(thrown[0]->Object().Position(), thrower.Position()), 5.0f) << "not flung from the origin";
    world.RunFor(2);
    EXPECT_TRUE(FindThrown().empty()) << "it expires";
}

TEST_F(Samples, FocusPassesToTheGrabberThatTakesIt)
{
    auto& first = NewObject("First").Add<FocusGrabber>();
    auto& second = NewObject("Second").Add<FocusGrabber>();
    // Setting `grab` is only a request; the holder changes in the next frame. The holder is a
    // static shared by all grabbers, and when the second one takes over, the first one's flag is
    // down.
    first.grab = true;
    world.RunFrames();
    EXPECT_EQ(FocusGrabber::CURRENT_GRABBER.Get(), &first);
    second.grab = true;
    world.RunFrames();
    EXPECT_EQ(FocusGrabber::CURRENT_GRABBER.Get(), &second);
    EXPECT_FALSE(first.grab);
}

TEST_F(Samples, AWarpCatchesUpAndTheMarkerFollowsTheCamera)
{
    SceneObject& target = NewObject("Target");
    SceneObject& follower = NewObject("Follower");
    follower.SetPosition({1, 0, 0});
    auto& warp = follower.Add<StridaWarp>();
    warp.target = target;
    // Gives the warp time to note its offset of (1, 0, 0) while the target is still at the origin.
    world.RunFrames(2);
    target.SetPosition({0, 0, 1.5f});
    world.RunFrames();
    EXPECT_THAT(follower.Position(), IsNear(Vec3(1, 0, 0), 1e-4f)) << "under two metres behind is not too far";
    // Now the follower is 4 behind, since it ignored the move to 1.5. Jumping to the target plus
    // the noted offset would put it at (1, 0, 4).
    target.SetPosition({0, 0, 4});
    world.RunFrames();
    EXPECT_GT(follower.Position().z, 3.0f) << "it jumps to the target and its old offset";

    SceneObject& eye = NewObject("Camera");
    eye.Add<Camera>();
    eye.SetEulerAngles({10, 30, 0});
    SceneObject& marker = NewObject("Marker");
    marker.SetEulerAngles({5, 0, 0});
    marker.Add<RoboTargetRotate>();
    world.RunFrames(2);
    // The marker's X axis, not its Z axis, follows the view: 30 - 90 = -60, which reads as 300.
    // The camera's pitch of 10 is dropped and the marker keeps its own 5.
    EXPECT_NEAR(marker.EulerAngles().y, 300, 0.01f);
    EXPECT_NEAR(marker.EulerAngles().x, 5, 0.01f);
    EXPECT_THAT(marker.Rotation() * Vec3(1, 0, 0), IsNear(Normalized(Horizontal(eye.Forward())), 1e-3f));
}

TEST(WalkingUtilities, MeshesListsAndPaths)
{
    GeoData mesh;
    mesh.addTriangle({}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1});
    mesh.addTriangle({}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0});
    // Backs reuse the vertices: the indices double from 6 to 12 while the positions stay at 6.
    // Each back swaps two corners, so 0, 1, 2 returns as 0, 2, 1 and faces the other way.
    mesh.addBacks();
    EXPECT_EQ(mesh.indices.size(), 12u);
    EXPECT_EQ(mesh.pos.size(), 6u);
    EXPECT_EQ((std::vector<int>(mesh.indices.begin() + 6, mesh.indices.begin() + 9)), (std::vector<int>{0, 2, 1}));

    std::vector<std::shared_ptr<int>> list(5, std::make_shared<int>(1));
    // The same call shortens and lengthens: five entries are cut to three, and an empty list is
    // filled up with pointers to the one object passed in.
    MUtil::madeCount(list, 3);
    EXPECT_EQ(list.size(), 3u);
    const auto shared = std::make_shared<int>(7);
    std::vector<std::shared_ptr<int>> empty;
    MUtil::madeCount(empty, 4, shared);
    EXPECT_EQ(empty.size(), 4u);
    EXPECT_EQ(empty[3], shared);

    TestWorld world;
    SceneObject& robot = NewObject("Robot");
    SceneObject& foot = robot.AddChild("Leg").AddChild("Foot");
    EXPECT_EQ(MUtil::composeHierarchyPath(foot), "<-Foot<-Leg<-Robot");
    EXPECT_EQ(MUtil::composeHierarchyPath(robot), "<-Robot");
}

} // namespace
} // namespace vorrel::strida
