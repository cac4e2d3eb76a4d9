/*
 * Drives two orbiting cameras with fed input and stepped time, then reads back their zoom, axes
 * and position. Each test builds a TestWorld before its camera, because input and frames both go
 * through that world. State fed to Input() shows in the camera after frames have run, so the
 * checks follow a RunFrames or RunFor call.
 */
#include "engine/input/input_state.h"
#include "engine/time/clock.h"
#include "game/core/input_utility.h"
#include "game/minigames/cameras/mouse_arc_ball.h"
#include "game/minigames/cameras/pad_arc_ball.h"

#include "support/test_world.h"

namespace vorrel {
namespace {

/// Whether the camera looks straight at the origin.
void ExpectLooksAtOrigin(const SceneObject& camera)
{
    EXPECT_THAT(camera.Rotation() * axis::forward, IsNear(Normalized(-camera.Position()), 1e-3f));
}

TEST(PadArcBall, TheRightTriggerZoomsInAboutTwoPointSevenTimesASecondAndNeverPastTheNearest)
{
    TestWorld world;
    auto& arc = NewObject("Camera").Add<Secora::ArcBall>();
    EXPECT_THAT(arc.Object().Position(), IsNear(Vec3(5, 0, 0), 1e-4f)) << "it starts on the X axis";
    arc.targetRadius = 8;
    Input().ActivePad().SetButton(PadButton::RightTrigger, true);
    world.RunFor(1.0f);
    EXPECT_NEAR(arc.targetRadius, 8.0f / 2.7f, 0.15f);
    // Without a limit, three seconds would shrink 8 to 8 / 2.7³, about 0.4, so an exact match with
    // minRadius shows the clamp at work. The radius in use is a separate value and need only have
    // come within 0.01 of it.
    world.RunFor(2.0f);
    EXPECT_FLOAT_EQ(arc.targetRadius, arc.minRadius);
    EXPECT_NEAR(arc.radius, arc.minRadius, 0.01f);
    ExpectLooksAtOrigin(arc.Object());
}

TEST(PadArcBall, SResetsTheViewAndTheNextTurnRebuildsItsRightFromUp)
{
    TestWorld world;
    auto& arc = NewObject("Camera").Add<Secora::ArcBall>();
    Input().ActivePad().SetRightStick({1, 0.5f});
    world.RunFor(0.5f);
    // The stick is centred first so that it cannot turn the view again once S has reset it. The
    // copy of right is taken by value, since a later turn overwrites the field.
    Input().ActivePad().SetRightStick({});
    const Vec3 right = arc.right;
    Input().FeedKey(Key::S, true);
    world.RunFrames();
    EXPECT_THAT(arc.Object().Position(), IsNear(Vec3(arc.radius, 0, 0), 1e-3f));
    EXPECT_THAT(arc.up, IsNear(axis::up, 1e-5f));
    EXPECT_THAT(arc.right, IsNear(right, 1e-5f)) << "the reset leaves right as it was";
    Input().FeedKey(Key::S, false);
    // With S released, right is computed anew from up and the camera's direction. At (radius, 0,
    // 0) that is (0, 1, 0) × (1, 0, 0) = (0, 0, -1).
    world.RunFrames(2);
    EXPECT_THAT(arc.right, IsNear(Normalized(glm::cross(axis::up, Normalized(arc.Object().Position()))), 1e-3f));
}

TEST(MouseArcBall, TurnsWhileDraggedAndCoastsToAStopKeepingFourFifthsAFrame)
{
    TestWorld world;
    auto& arc = NewObject("Camera").Add<ArcBall>();
    world.RunFrames();
    Input().FeedMouseButton(MouseButton::Left, true);
    for (int frame = 0; frame < 10; ++frame) {
        Input().FeedMouseMove({}, {20, 0});
        world.RunFrames();
    }
    // After ten moves mouseX still holds one frame's worth, 20 pixels giving 0.4, and not the sum
    // of the drag.
    EXPECT_FLOAT_EQ(arc.mouseX, InputUtility::GetAxis("Mouse X"));
    EXPECT_NEAR(arc.mouseX, 0.4f, 1e-4f) << "twenty pixels count 0.4";
    const Vec3 dragged = arc.Object().Position();
    EXPECT_GT(Distance(dragged, Vec3(arc.radius, 0, 0)), 1.0f);
    ExpectLooksAtOrigin(arc.Object());

    Input().FeedMouseButton(MouseButton::Left, false);
    // Lets the release take effect before the ratio between frames is measured. From 0.4, the
    // decay would give 0.32 and then 0.256.
    world.RunFrames(2);
    for (int frame = 0; frame < 5; ++frame) {
        const float before = arc.mouseX;
        world.RunFrames();
        EXPECT_NEAR(arc.mouseX, before * 0.8f, 1e-4f);
    }
    world.RunFor(2.0f);
    const Vec3 stopped = arc.Object().Position();
    world.RunFrames(10);
    EXPECT_THAT(arc.Object().Position(), IsNear(stopped, 1e-3f));
}

TEST(MouseArcBall, ADragThatTheInterfaceTookTurnsNothing)
{
    TestWorld world;
    auto& arc = NewObject("Camera").Add<ArcBall>();
    world.RunFrames();
    const Vec3 from = arc.Object().Position();
    Input().FeedMouseButton(MouseButton::Left, true);
    world.RunFrames();
    // The claim comes after the press and before any movement, so the button is already down when
    // the moves are refused.
    Input().ClaimPointer(Pointer::mouseId);
    for (int frame = 0; frame < 10; ++frame) {
        Input().FeedMouseMove({}, {20, 0});
        world.RunFrames();
    }
    // Comparing directions only leaves the distance from the origin free to change.
    EXPECT_THAT(Normalized(arc.Object().Position()), IsNear(Normalized(from), 1e-3f));
}

TEST(MouseArcBall, TheWheelZoomsByATenthANotchWithinItsRange)
{
    TestWorld world;
    auto& arc = NewObject("Camera").Add<ArcBall>();
    world.RunFrames();
    Input().FeedWheel(1);
    world.RunFrames(2);
    EXPECT_NEAR(arc.targetRadius, 8.0f / 1.1f, 1e-3f);
    for (int notch = 0; notch < 20; ++notch) {
        Input().FeedWheel(-1);
        world.RunFrames();
    }
    EXPECT_FLOAT_EQ(arc.targetRadius, arc.maxRadius);
    world.RunFor(2.0f);
    EXPECT_NEAR(Length(arc.Object().Position()), arc.maxRadius, 0.01f);
}

} // namespace
} // namespace vorrel
