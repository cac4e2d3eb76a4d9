/*
 * Measures how scenery components move their objects over simulated time. Rates are checked by
 * sampling a pose, running a known time and comparing the difference, with tolerances for
 * whole-frame steps. Where a component works along its own axes, the object hangs under a turned
 * parent so that local and world directions can't be confused. The remaining tests check
 * noise-driven shaking frame by frame, the lines drawn for a projected hypercube, and two
 * components that set up an animator.
 */
#include "engine/animation/animator.h"
#include "engine/render/line_renderer.h"
#include "engine/time/clock.h"
#include "game/core/update_manager.h"
#include "game/mechanisms/props/animator_starters.h"
#include "game/mechanisms/props/anime_dash_shake.h"
#include "game/mechanisms/props/bucket_wheel_rotation.h"
#include "game/mechanisms/props/hyper_cube_projector.h"
#include "game/mechanisms/props/iron_rod.h"
#include "game/mechanisms/props/simple_forward.h"

#include "support/test_world.h"

namespace vorrel {
namespace {

/// A parent turned a quarter about the vertical, so that a child's own axes differ from the world's.
struct TurnedParent {
    TestWorld world;
    SceneObject& parent = NewObject("Parent");
    SceneObject& child = NewObject("Child");

    TurnedParent()
    {
        NewObject("UpdateManager").Add<UpdateManager>();
        parent.SetRotation(Yaw(90));
        child.SetParent(&parent);
        // Set after parenting, so the child's local rotation is exactly identity and its world
        // rotation is the parent's quarter turn alone.
        child.SetLocalPose({}, Quat(1, 0, 0, 0));
    }
};

TEST(IronRod, TumblesAboutItsOwnAxesBySpeedScaledByAngle)
{
    TurnedParent scene;
    auto& rod = scene.child.Add<IronRod>();
    // The axis weights multiply the speed: 1 x 90 degrees a second about X for 0.5 s gives the 45
    // degrees expected below.
    rod.angle = {1, 0, 0};
    rod.speed = 90;
    scene.world.RunFrames(2); // It joins the scheduler in its first frame.
    const Quat from = scene.child.LocalRotation();
    scene.world.RunFor(0.5f);
    EXPECT_NEAR(DegreesBetween(scene.child.LocalRotation(), from), 45.0f, 1.0f);
    // A rotation leaves its own axis unmoved, so X mapping to itself rules out any turn about Y or
    // Z.
    EXPECT_THAT(scene.child.LocalRotation() * axis::right, IsNear(axis::right, 1e-3f)) << "about its own X only";
}

TEST(BucketWheelRotation, TurnsBackwardsTwentyFiveDegreesASecondAboutItsX)
{
    TestWorld world;
    auto& wheel = NewObject("Wheel").Add<BucketWheelRotation>();
    wheel.speed = 2;
    world.RunFor(1.0f);
    // Speed 2 times 25 degrees a second, backwards for one second, gives -50.
    EXPECT_NEAR(wheel.angle, -50.0f, 1.0f);
    // The pose must agree with the accumulated angle field, not merely turn at a similar rate.
    EXPECT_LT(DegreesBetween(wheel.Object().LocalRotation(), Euler(wheel.angle, 0, 0)), 0.01f);
}

TEST(SimpleForward, DriftsAlongItsOwnAxes)
{
    TurnedParent scene;
    scene.parent.SetPosition({});
    auto& drift = scene.child.Add<SimpleForward>();
    // Two units a second along local z. The parent's 90 degree yaw maps local z to world x, hence
    // (2, 0, 0) after one second.
    drift.speed = {0, 0, 2};
    scene.world.RunFrames(2);
    const Vec3 from = scene.child.Position();
    scene.world.RunFor(1.0f);
    EXPECT_THAT(scene.child.Position() - from, IsNear(Vec3(2, 0, 0), 0.05f)) << "its forward is the world's right";
}

TEST(AnimeDashShake, JittersItsOwnObjectSmoothlyWithinItsMagnitudeOnTheChosenAxes)
{
    TestWorld world;
    SceneObject& shaker = NewObject("Shaker");
    auto& shake = shaker.Add<AnimeDashShake>();
    shake.Magnitude = 0.3f;
    shake.Speed = 3;
    shake.pZ = true;
    shake.rY = false;
    shake.sX = true;
    auto& other = NewObject("Other").Add<AnimeDashShake>();
    world.RunFrames();
    // No target was assigned, so the component must have picked its own object.
    EXPECT_EQ(shake.Target.Get(), &shaker);
    EXPECT_NE(shake.randomStart, other.randomStart) << "two shakers never move alike";

    Vec3 last = shaker.LocalPosition();
    float farthest = 0.0f;
    for (int frame = 0; frame < 180; ++frame) {
        world.RunFrames();
        const Vec3 p = shaker.LocalPosition();
        const Vec3 angles = shaker.LocalEulerAngles();
        ASSERT_LE(std::abs(p.x), 0.3f);
        ASSERT_LE(std::abs(p.y), 0.3f);
        EXPECT_FLOAT_EQ(p.z, p.y) << "the y and z axes share one noise";
        // The x noise serves as a distance and as an angle in degrees. The remainder folds the
        // Euler reading into -180 to 180, so 359.8 compares as -0.2.
        EXPECT_NEAR(std::remainder(angles.x, 360.0f), p.x, 1e-3f) << "turned by the same noise as it moves";
        EXPECT_NEAR(std::remainder(angles.y, 360.0f), 0.0f, 1e-3f);
        // The noise replaces the x scale outright instead of being added to 1; the axes not chosen
        // keep a scale of 1.
        EXPECT_THAT(shaker.LocalScale(), IsNear(Vec3(p.x, 1, 1), 1e-4f));
        EXPECT_LT(Distance(p, last), 0.1f) << "noise, not a new random point each frame";
        farthest = std::max(farthest, std::abs(p.x));
        last = p;
    }
    // The bounds above would also pass for an object that never moves; this excludes that.
    EXPECT_GT(farthest, 0.03f) << "it does shake";
}

TEST(HyperCubeProjector, EveryLineShowsTheSameEdgeInEveryFrameWhateverTheListsLength)
{
    // 32 lines match the edges one to one, while 5 leave most edges without a line. The index must
    // still be back at 0 after each frame, or a line would show a different edge in the next one.
    for (int lines : {32, 5}) {
        TestWorld world;
        auto& projector = NewObject("Tesseract").Add<HyperCubeProjector>();
        for (int i = 0; i < lines; ++i)
            projector.Lines.push_back(NewObject("Edge").Add<LineRenderer>());
        for (int frame = 0; frame < 3; ++frame) {
            world.RunFrames();
            EXPECT_EQ(projector.currentIndex, 0) << lines << " lines: the index wraps after the 32nd edge";
        }
        const float t = Time().RealNow();
        // The last line shows edge number lines - 1, so 31 or 4. Comparing lengths instead of end
        // points keeps the check independent of where the projector stands.
        const auto [a, b] = HyperCubeProjector::Edges()[std::size_t(lines - 1)];
        const std::vector<Vec3>& shown = projector.Lines.back()->points;
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_NEAR(Distance(shown[0], shown[1]),
                    Distance(projector.Projection(HyperCubeProjector::Vertex(a), t),
                             projector.Projection(HyperCubeProjector::Vertex(b), t)),
                    0.05f);
    }
}

TEST(AnimatorStarters, FlyRaisesIsFlyingAndAnimSpeedSlowsToAFifth)
{
    TestWorld world;
    NewObject("UpdateManager").Add<UpdateManager>();
    SceneObject& creature = NewObject("Creature");
    auto& animator = creature.Add<Animator>();
    // Both components act on the same animator, one through a parameter and the other through the
    // playback speed, so neither may disturb the other.
    creature.Add<Fly>();
    creature.Add<AnimSpeed>();
    world.RunFrames(2);
    EXPECT_TRUE(animator.GetBool("isFlying"));
    EXPECT_FLOAT_EQ(animator.speed, 0.2f);
}

} // namespace
} // namespace vorrel
