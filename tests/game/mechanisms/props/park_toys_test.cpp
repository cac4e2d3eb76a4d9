/*
 * Tests a mixed set of park props by placing bodies, feeding a key or just letting time run, then
 * comparing poses, counts and scales with worked values. Doorway is the shared rig of the door
 * tests: it holds the trigger volume, the hinge and a walker that MoveTo puts in or out. Its
 * static angle helper also serves the rotor and bowl tests, which build their own worlds.
 */
#include "engine/input/input_state.h"
#include "engine/time/clock.h"
#include "game/core/update_manager.h"
#include "game/mechanisms/props/bowl_controller.h"
#include "game/mechanisms/props/door_opener.h"
#include "game/mechanisms/props/heli_rotor.h"
#include "game/mechanisms/props/hyper_cube_projector.h"
#include "game/mechanisms/props/trampoline.h"
#include "game/mechanisms/props/ufo_beam.h"
#include "game/mechanisms/props/weapon_attack.h"

#include "support/physics_props.h"
#include "support/test_world.h"

namespace vorrel {
namespace {

using namespace props;

TEST(Trampoline, ThrowsWhatLandsOnItHigherThanItFell)
{
    // Force 0 is the control: the same drop, with no bounce above the starting height.
    for (const auto& [force, bounces] : {std::pair{500.0f, true}, {0.0f, false}}) {
        TestWorld world;
        Block({0, 0.25f, 0}, {4, 0.5f, 4}).Object().Add<Trampoline>().force = force;
        Rigidbody& crate = Crate({0, 2.0f, 0}, Vec3(0.5f));
        float highest = 0.0f;
        // The underside falls 1.25 m, from 1.75 to 0.5, in about 0.5 s, so highest records the
        // bounce and not the drop.
        world.RunFor(0.6f); // Lands.
        for (int frame = 0; frame < 90; ++frame) {
            world.RunFrames();
            highest = std::max(highest, crate.Object().Position().y);
        }
        EXPECT_EQ(highest > 2.0f, bounces) << "force " << force << ", highest " << highest;
    }
}

/// A doorway at the origin, and a box that can walk into it and out again.
struct Doorway {
    TestWorld world;
    SceneObject& hinge = NewObject("Hinge");
    DoorOpener* door = nullptr;
    Rigidbody* walker = nullptr;

    Doorway()
    {
        BoxCollider& volume = Block({}, {1, 2, 1.6f}, Layer::Zone);
        volume.SetTrigger(true);
        door = &volume.Object().Add<DoorOpener>();
        door->doorBoneTra = hinge;
        // The rest pose. Swing measures the angle from this same rotation, so the two must match.
        hinge.SetLocalEulerAngles({0, 0, -90});
        walker = &Crate({0, 0, 6}, Vec3(0.4f));
        // Kinematic, so the walker stays where MoveTo puts it although there is no floor beneath
        // it.
        walker->SetKinematic(true);
        world.RunFrames();
    }

    void MoveTo(const Vec3& at)
    {
        walker->Object().SetPosition(at);
        // Gives the trigger time to notice the move before the test goes on.
        world.RunFrames(2);
    }

    float Swing() const { return AngleBetween(hinge.LocalRotation(), Euler(0, 0, -90)); }

    static float AngleBetween(const Quat& a, const Quat& b) { return DegreesBetween(a, b); }
};

TEST(Door, SwingsOpenInHalfASecondAndShutsASecondAfterTheLastOneLeaves)
{
    Doorway way;
    way.MoveTo({});
    way.world.RunFor(0.5f);
    EXPECT_NEAR(way.Swing(), 120.0f, 1.0f);

    // Standing in the doorway well past the delay keeps it open, and leaving shuts it a second later.
    way.world.RunFor(2.5f);
    EXPECT_NEAR(way.Swing(), 120.0f, 1.0f);
    way.MoveTo({0, 0, 6});
    way.world.RunFor(0.8f);
    EXPECT_NEAR(way.Swing(), 120.0f, 1.0f) << "not yet";
    // Brings the time since leaving to 1.6 s, which takes in the 1 s delay and leaves about 0.6 s
    // for closing.
    way.world.RunFor(0.8f);
    EXPECT_LT(way.Swing(), 1.0f) << "shut after whoever stood in it";
}

TEST(Door, WaitsForTheLastPartOfABodyButNotForSomeoneElse)
{
    Doorway way;
    // A long walker: its hind part, a body of its own as the deer's are, trails 1.2 m behind its front.
    SceneObject& hind = way.walker->Object().AddChild("Hind", {0, 0, 1.2f});
    hind.Add<BoxCollider>().size = Vec3(0.4f);
    hind.Add<Rigidbody>().SetKinematic(true);
    // The volume reaches from -0.8 to 0.8, so the front at -0.5 and the hind part at 0.7 both
    // touch it. With the front at -1.2 the hind part is at 0, still inside.
    way.MoveTo({0, 0, -0.5f}); // Wholly in.
    way.world.RunFor(0.6f);
    way.MoveTo({0, 0, -1.2f}); // The front is out, the hind part still in the doorway.
    way.world.RunFor(2.0f);
    EXPECT_NEAR(way.Swing(), 120.0f, 1.0f) << "the walker is still half in";
    way.MoveTo({0, 0, -6});
    way.world.RunFor(1.6f);
    EXPECT_LT(way.Swing(), 1.0f) << "wholly out";

    // Two apart: one leaving shuts the door on the other.
    Rigidbody& other = Crate({0.2f, 0, 0}, Vec3(0.3f));
    // Kinematic and not moved again, so it is still in the doorway when the last check finds the
    // door shut.
    other.SetKinematic(true);
    way.MoveTo({});
    way.world.RunFor(0.6f);
    way.MoveTo({0, 0, -6});
    way.world.RunFor(1.6f);
    EXPECT_LT(way.Swing(), 1.0f);
}

TEST(Rotor, TurnsThreeHundredDegreesASecondAboutItsOwnUp)
{
    TestWorld world;
    NewObject("UpdateManager").Add<UpdateManager>();
    auto& rotor = NewObject("Rotor").Add<HeliRotor>();
    world.RunFrames(2); // It joins the scheduler in its first frame.
    const Quat from = rotor.Object().LocalRotation();
    world.RunFor(0.25f);
    // 300 degrees a second for 0.25 s makes 75.
    EXPECT_NEAR(Doorway::AngleBetween(rotor.Object().LocalRotation(), from), 75.0f, 1.0f);
}

TEST(Tesseract, TurnsByRealTimeWhilePausedAndProjectsEveryVertexWithinItsRange)
{
    TestWorld world;
    auto& projector = NewObject("Tesseract").Add<HyperCubeProjector>();
    for (int i = 0; i < 32; ++i)
        projector.Lines.push_back(NewObject("Edge").Add<LineRenderer>());
    world.RunFrames();
    // A copy, as the line's points are rewritten while the world runs.
    const std::vector<Vec3> before = projector.Lines.front()->points;
    // Stops game time, so a change in the points has to come from real time.
    Time().SetScale(0.0f);
    world.RunFor(0.5f);
    EXPECT_NE(projector.Lines.front()->points, before) << "it turns even while the game is paused";

    // Every vertex at every turn lies on the hyperplane between the near and far factors of 32/6 and 16.
    for (float t = 0.0f; t < 6.3f; t += 0.1f)
        for (int i = 0; i < 16; ++i) {
            const Vec3 shown = projector.Projection(HyperCubeProjector::Vertex(i), t);
            const float c = std::cos(t), s = std::sin(t);
            const Vec4 p = HyperCubeProjector::Vertex(i);
            // Repeats the turn in x and w by hand, so that dividing shown.x by it leaves the
            // perspective factor alone.
            const float qx = c * p.x - s * p.w + 4.0f;
            ASSERT_GE(shown.x / qx, 32.0f / 6.0f - 1e-3f);
            ASSERT_LE(shown.x / qx, 16.0f + 1e-3f);
        }
    // begin and end come from separate calls, so Edges has to return the same container both
    // times. The set drops duplicates, so a size of 32 means 32 different pairs.
    std::set<std::pair<int, int>> edges(HyperCubeProjector::Edges().begin(), HyperCubeProjector::Edges().end());
    EXPECT_EQ(edges.size(), 32u);
    // The ends of an edge differ in one bit of their index, such as 5 and 7, where 5 ^ 7 = 2. 16
    // vertices with 4 neighbours each make 16 * 4 / 2 = 32 edges.
    for (const auto& [a, b] : edges)
        EXPECT_EQ(std::popcount(unsigned(a ^ b)), 1) << a << "-" << b << " is no edge";
}

} // namespace
} // namespace vorrel

namespace vorrel {
namespace {

using namespace props;

TEST(Bowls, PPutsEveryBowlBackUprightInASecond)
{
    TestWorld world;
    Floor();
    auto& bowls = NewObject("Bowls").Add<BowlController>();
    std::vector<Rigidbody*> bodies;
    for (float x : {0.0f, 1.0f}) {
        Rigidbody& bowl = Crate({x, 0.2f, 0}, Vec3(0.4f));
        bowls.BowlObjs.push_back(bowl.Object());
        bodies.push_back(&bowl);
    }
    // Lets the controller note the home positions before the bowls are thrown about.
    world.RunFrames(2);
    for (Rigidbody* bowl : bodies)
        bowl->Object().SetPose(bowl->Object().Position() + Vec3(3, 1, 2), Euler(70, 20, 0));
    world.RunFrames();
    Input().FeedKey(Key::P, true);
    world.RunFrames();
    Input().FeedKey(Key::P, false);
    world.RunFor(1.05f);
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        EXPECT_THAT(bodies[i]->Object().Position(), IsNear(bowls.BowlPositions[i], 0.05f));
        EXPECT_NEAR(Doorway::AngleBetween(bodies[i]->Object().Rotation(), Quat()), 0.0f, 1.0f);
        EXPECT_FALSE(bodies[i]->IsKinematic()) << "free to be kicked again";
    }
}

TEST(PopGun, FiresByItselfEveryHalfToOneAndAHalfSeconds)
{
    TestWorld world;
    auto& gun = NewObject("Gun").Add<WeaponAttack>();
    std::vector<float> shotTimes;
    int seen = 0;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        world.RunFrames();
        if (gun.shots != seen) {
            seen = gun.shots;
            shotTimes.push_back(Time().Now());
        }
    }
    // At the longest wait of 1.4 s, 20 s hold 20 / 1.4 = 14.3 waits, hence at least 14 shots.
    ASSERT_GE(shotTimes.size(), 14u);
    for (std::size_t i = 1; i < shotTimes.size(); ++i) {
        EXPECT_GE(shotTimes[i] - shotTimes[i - 1], 0.5f - 0.02f);
        EXPECT_LE(shotTimes[i] - shotTimes[i - 1], 1.4f + 0.02f);
    }
}

TEST(SaucerBeam, SwellsFiveSecondsEachWayAndPullsUpWhatCanBeGrabbed)
{
    TestWorld world;
    SceneObject& saucer = NewObject("Saucer");
    saucer.SetPosition({0, 8, 0});
    SceneObject& beamObject = saucer.AddChild("Beam");
    BoxCollider& reach = beamObject.Add<BoxCollider>();
    // The box reaches from the saucer at height 8 down to 0 and 1.5 m to each side, so both crates
    // start within it and the tag is what sets them apart.
    reach.centre = {0, -4, 0};
    reach.size = {3, 8, 3};
    reach.SetTrigger(true);
    beamObject.SetLayer(Layer::Zone);
    auto& beam = beamObject.Add<UFOBeam>();
    beam.gravitationPoint = saucer;
    beam.beamScale = {2, 1, 2};
    saucer.Add<UFO>().beam = beam;
    Rigidbody& prize = Crate({0, 0.5f, 0}, Vec3(0.5f));
    prize.Object().tag = "Grabbable";
    Rigidbody& other = Crate({1, 0.5f, 0}, Vec3(0.5f));

    world.RunFor(5.0f);
    EXPECT_NEAR(beamObject.LocalScale().x, 2.0f, 0.05f);
    EXPECT_GT(prize.Object().Position().y, 3.0f) << "pulled towards the saucer";
    EXPECT_LT(other.Object().Position().y, 1.0f) << "only what can be grabbed";
    // The second half of the cycle: the scale went from 1 to 2 in the first five seconds and comes
    // back to 1 in these.
    world.RunFor(5.0f);
    EXPECT_NEAR(beamObject.LocalScale().x, 1.0f, 0.05f);
}

} // namespace
} // namespace vorrel
