/*
 * Lets complete walkers stand and walk under physics and judges them by what can be seen from
 * outside: where the body is, which feet are planted and how often they landed. `AddWalker` builds
 * body, legs and counters from a shape, and the walker gets time to settle before `AddBridle` ties
 * it to a movable lead. A test then shifts the lead a little each frame and the walker has to
 * follow on its own feet. The numbers assume 60 frames a second.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/core/update_manager.h"
#include "game/mechanisms/walking/bridles.h"
#include "game/mechanisms/walking/step2_event.h"
#include "game/mechanisms/walking/strida_skel.h"
#include "game/mechanisms/walking/strida_stepper5.h"
#include "game/mechanisms/walking/surface_detectors.h"

#include "support/physics_props.h"
#include "support/test_world.h"

namespace vorrel::strida {
namespace {

// What counts as ground for the probe. The walker's own box is on the Scenery layer, outside this
// mask, so the probe cannot take the body for ground.
constexpr LayerMask groundMask = Layer::Ground | Layer::Default;

/// Counts its leg's landings.
class LandingCounter : public Component, public Startable {
public:
    int landings = 0;
    void start() override { ++landings; }
};

struct Shape {
    // One leg is made for each hip, in this order.
    std::vector<Vec3> hips; ///< In body space; forward is +X.
    float thigh = 0.8f;
    float shin = 0.8f;
    float standingHeight = 1.3f; ///< Of the hips above the ground.
};

/// A box of a body on legs with two segments each, held up and moved by the walking engine alone.
class Walkers : public testing::Test {
protected:
    StridaStepper5& AddWalker(const Shape& shape, const Vec3& at)
    {
        // The lambda reads `shape` by reference; the template is local and is instantiated before
        // the function returns, while the shape still exists.
        const Template walker("Walker", [&](SceneObject& root) {
            root.SetLayer(Layer::Scenery);
            root.Add<BoxCollider>().size = {1.6f, 0.4f, 0.8f};
            auto& body = root.Add<Rigidbody>();
            body.SetMass(300);
            body.SetDrag(0.1f, 2);
            auto& stepper = root.Add<StridaStepper5>();
            // Top speed of the walker; a lead has to stay slower than 1.2 if the walker is to keep
            // up.
            stepper.engine.horizontalMotor.maxSpeed = 1.2f;
            stepper.engine.horizontalMotor.maxAccel = 10;
            stepper.engine.rotationMotor.maxAccel = 20;
            root.Add<StridaSurfaceDetector2>().detector.layer = groundMask;
            for (const Vec3& hip : shape.hips) {
                SceneObject& leg = root.AddChild("Leg", hip);
                auto& planner = leg.Add<StridaStep2>();
                // The foot's resting point takes x and z from the hip, so the feet stand straight
                // below. Its height comes from `standingHeight` alone.
                planner.step.comfortPosRel = {hip.x, -shape.standingHeight, hip.z};
                auto& limb = leg.Add<StridaSkelLimb1>();
                limb.r1 = shape.thigh;
                limb.r2 = shape.shin;
                limb.footPlatformHeight = 0.1f;
                limb.rotJoint.axisRel = {1, 0, 0};
                // Added bare, without colliders, so contact with the ground cannot carry the legs.
                for (const char* part : {"Thigh", "Shin", "Foot"})
                    leg.AddChild(part);
                // Sits on the same object as the event component, which starts it at each landing;
                // without that component the count would stay 0.
                leg.Add<LandingCounter>();
                leg.Add<Step2Event>();
            }
        });
        return *Instantiate(walker, {at}).Get<StridaStepper5>();
    }

    StridaBridle1& AddBridle(StridaStepper5& walker)
    {
        auto& bridle = NewObject("Bridle").Add<StridaBridle1>();
        bridle.stridaStepper5 = walker;
        bridle.maxSpeed = 1.5f;
        // Starts at the walker's present position, so tying them together causes no jerk. This is
        // why the walker should have settled first: the height found here also serves `Lead` as
        // the height to keep.
        bridle.Object().SetPosition(walker.Object().Position());
        return bridle;
    }

    /// Leads the walker along +X at `speed` until `until`, checking it at every frame.
    void Lead(StridaStepper5& walker, StridaBridle1& bridle, float speed, float until, float seconds,
              const std::function<float(float)>& groundAt)
    {
        // Taken as the height above ground 0, so leading has to begin where `groundAt` gives 0.
        // Over a ledge of 0.3 the lead then rises by 0.3.
        const float hipY = bridle.Object().Position().y;
        for (int frame = 0; frame < int(seconds * 60); ++frame) {
            Vec3 goal = bridle.Object().Position();
            goal.x = std::min(until, goal.x + speed / 60);
            goal.y = groundAt(goal.x) + hipY;
            bridle.Object().SetPosition(goal);
            world.RunFrames();
            const Vec3 body = walker.Object().Position();
            // A failed ASSERT leaves only this function, and the calling test continues with its
            // own checks.
            ASSERT_TRUE(IsFinite(body)) << "frame " << frame;
            ASSERT_GT(body.y - groundAt(body.x), 0.5f) << "the body sank at frame " << frame;
            for (Step2* leg : walker.engine.steps) {
                // Swinging feet are skipped, as they are meant to be in the air. The tolerance of
                // 0.06 is well below 0.15, the smallest change between neighbouring ledges, so a
                // foot at the wrong level is noticed.
                if (leg->dockedState) {
                    EXPECT_NEAR(leg->posAbs.y, groundAt(leg->posAbs.x), 0.06f) << "a planted foot floats or sinks";
                }
            }
        }
    }

    std::vector<int> Landings(StridaStepper5& walker)
    {
        std::vector<int> counts;
        // Repeated calls on one walker can be compared as whole vectors, leg by leg.
        for (LandingCounter* counter : walker.Object().GetAllInChildren<LandingCounter>())
            counts.push_back(counter->landings);
        return counts;
    }

    TestWorld world;
    UpdateManager& manager = NewObject("Scheduler").Add<UpdateManager>();
};

TEST_F(Walkers, ABipedAtRestStandsStillOnBothFeet)
{
    props::Floor();
    auto& walker = AddWalker({.hips = {{0, -0.2f, -0.35f}, {0, -0.2f, 0.35f}}}, {0, 1.5f, 0});
    // The body is dropped in from 1.5 and may shuffle its feet while it settles. Those landings
    // are recorded and not forbidden; only new ones in the following 3 s would be a failure.
    world.RunFor(4);
    const auto before = Landings(walker);
    const Vec3 where = walker.Object().Position();
    world.RunFor(3);
    EXPECT_EQ(Landings(walker), before) << "no stepping at rest";
    EXPECT_LT(Distance(walker.Object().Position(), where), 0.05f);
    for (Step2* leg : walker.engine.steps)
        EXPECT_TRUE(leg->dockedState);
}

TEST_F(Walkers, ABipedWalksWithAlternatingFeetAndKneesKeepingTheirLength)
{
    props::Floor();
    auto& walker = AddWalker({.hips = {{0, -0.2f, -0.35f}, {0, -0.2f, 0.35f}}}, {0, 1.5f, 0});
    world.RunFor(2);
    auto& bridle = AddBridle(walker);
    std::vector<int> order;
    // Assumes that both feet are down after the 2 s of settling, so a foot in the air in the first
    // frame counts as a lift.
    std::vector<bool> wasDocked(2, true);
    for (int frame = 0; frame < 8 * 60; ++frame) {
        // Draws the lead on by 0.8 a second, 6.4 in 8 s; the body is given some lag and must pass
        // 4.5.
        bridle.Object().SetPosition(bridle.Object().Position() + Vec3(0.8f / 60, 0, 0));
        world.RunFrames();
        for (int i = 0; i < 2; ++i) {
            Step2& leg = *walker.engine.steps[std::size_t(i)];
            // Notes a leg only in the frame in which it leaves the ground, so `order` lists lifts
            // and not frames in the air.
            if (!leg.dockedState && wasDocked[std::size_t(i)])
                order.push_back(i);
            wasDocked[std::size_t(i)] = leg.dockedState;
        }
        for (auto* limb : walker.Object().GetAllInChildren<StridaSkelLimb1>()) {
            // Both segments are 0.8 by default. Hip to knee and knee to foot target are measured
            // every frame, so a leg that stretches to reach its target is caught even in
            // mid-swing.
            EXPECT_NEAR(Distance(limb->basePos, limb->elbow), 0.8f, 1e-3f);
            EXPECT_NEAR(Distance(limb->elbow, limb->rotJoint.targetAbs->v), 0.8f, 1e-3f);
        }
    }
    EXPECT_GT(walker.Object().Position().x, 4.5f);
    ASSERT_GE(order.size(), 6u);
    int repeats = 0;
    for (std::size_t i = 1; i < order.size(); ++i)
        repeats += order[i] == order[i - 1] ? 1 : 0;
    // Whole-number division: with 6 lifts one repeat is allowed, with 12 two.
    EXPECT_LE(repeats, int(order.size()) / 5) << "the feet take turns";
}

TEST_F(Walkers, AFourLeggedWalkerCrossesUnevenGround)
{
    props::Floor();
    // Kerbs and ledges across its way, up and down again.
    const std::vector<std::tuple<float, float, float>> ledges{{2, 3, 0.15f}, {3, 4, 0.3f}, {4, 5, 0.15f}, {6, 7, 0.2f}};
    for (auto [from, to, height] : ledges)
        props::Block({(from + to) / 2, height / 2, 0}, {to - from, height, 6}, Layer::Default);
    // Must describe the same ground as the blocks. A ledge includes its start but not its end, so
    // x = 3 belongs to the ledge of 0.3 and not to the one of 0.15; outside all ledges the floor
    // is at 0.
    const auto groundAt = [&](float x) {
        for (auto [from, to, height] : ledges) {
            if (x >= from && x < to)
                return height;
        }
        return 0.0f;
    };
    auto& walker =
        AddWalker({.hips = {{0.6f, -0.2f, -0.4f}, {0.6f, -0.2f, 0.4f}, {-0.6f, -0.2f, 0.4f}, {-0.6f, -0.2f, -0.4f}}},
                  {0, 1.5f, 0});
    world.RunFor(2);
    auto& bridle = AddBridle(walker);
    // The lead needs 9 / 0.7, about 12.9 s, to arrive and then waits, which leaves the walker
    // about 3 s to catch up.
    Lead(walker, bridle, 0.7f, 9, 16, groundAt);
    EXPECT_GT(walker.Object().Position().x, 8.0f) << "it got across";
    for (int landings : Landings(walker))
        EXPECT_GE(landings, 5) << "every leg took its steps";
}

} // namespace
} // namespace vorrel::strida
