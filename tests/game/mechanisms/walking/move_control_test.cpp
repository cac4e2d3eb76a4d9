/*
 * Steers MoveControl5 with a virtual stick and measures how far it sets its marker from the
 * walker's centre. Each check builds a Rig, chooses the stick and distanceToSpeed, lets the world
 * run for 0.1 s and reads the marker's position relative to the engine's imCenter. The last two
 * tests cover lost focus, the run key and the marker's height.
 */
#include "engine/input/input_state.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "game/core/update_manager.h"
#include "game/mechanisms/walking/focus_grabber.h"
#include "game/mechanisms/walking/move_control5.h"
#include "game/mechanisms/walking/strida_stepper5.h"

#include "support/test_world.h"

namespace vorrel::strida {
namespace {

/// A legless walker at the origin, so that the marker shows the controller's offset alone.
struct Rig {
    Rig()
    {
        NewObject("Camera").Add<Camera>();
        SceneObject& body = NewObject("Body");
        body.Add<Rigidbody>().SetUseGravity(false);
        stepper = &body.Add<StridaStepper5>();
        SceneObject& marker = NewObject("Marker");
        marker.Add<FocusGrabber>().grab = true;
        control = &marker.Add<MoveControl5>();
        control->strida = *stepper;
        control->isCamMove = false;
    }

    // Sets the inputs, runs long enough for the controller to act on them, and returns the marker
    // relative to the walker's centre, height included.
    Vec3 OffsetFor(const Vec2& stick, float distanceToSpeed)
    {
        stepper->engine.horizontalMotor.distanceToSpeed = distanceToSpeed;
        Input().VirtualPad().SetLeftStick(stick);
        world.RunFor(0.1f);
        return control->Object().Position() - stepper->engine.imCenter;
    }

    // Declared before the manager, so the world is built first and the scheduler object is created
    // after it. The constructor's body runs after both.
    TestWorld world;
    UpdateManager& manager = NewObject("Scheduler").Add<UpdateManager>();
    StridaStepper5* stepper;
    MoveControl5* control;
};

TEST(MoveControl, AnyDeflectionAsksForFullSpeedWithinTheRearAndSideCaps)
{
    struct Case {
        Vec2 stick;
        float distanceToSpeed;
        Vec3 offset;
    };
    // Uncapped, the offset is 2 / distanceToSpeed: 2 / 5 = 0.4, even for a stick pushed by 0.002.
    // Backwards, 2 / 1.5 = 1.33 is cut to 1, while sideways 1.33 stays under the cap of 1.6. The
    // diagonal asks for 4, or 2.83 on each axis, and is cut to 2 ahead and 1.6 aside. A stick to
    // the right gives negative Z.
    for (const Case& c : {
             Case{{0, 1}, 5, {0.4f, 0, 0}},
             Case{{0.002f, 0}, 5, {0, 0, -0.4f}},
             Case{{0, -1}, 1.5f, {-1, 0, 0}},
             Case{{1, 0}, 1.5f, {0, 0, -1.3333f}},
             Case{{0.7071f, 0.7071f}, 0.5f, {2, 0, -1.6f}},
         }) {
        Rig rig;
        const Vec3 offset = rig.OffsetFor(c.stick, c.distanceToSpeed);
        EXPECT_THAT(Horizontal(offset), IsNear(c.offset, 1e-3f)) << c.stick.x << ", " << c.stick.y;
    }
}

TEST(MoveControl, WithoutFocusTheStickIsIgnoredButRunningStillSetsTheLimit)
{
    Rig rig;
    // Taken away before the world first runs, so the controller has not acted on the stick with
    // focus.
    rig.control->Object().Get<FocusGrabber>()->grab = false;
    EXPECT_THAT(Horizontal(rig.OffsetFor({0, 1}, 5)), IsNear(Vec3(), 1e-4f));
    Input().Bind("Human", {.keys = {Key::LeftShift}});
    Input().FeedKey(Key::LeftShift, true);
    rig.world.RunFor(0.1f);
    EXPECT_FLOAT_EQ(rig.stepper->engine.horizontalMotor.maxSpeed, 4);
    EXPECT_FLOAT_EQ(rig.stepper->engine.runJumpTime, 0.3f);
}

TEST(MoveControl, AWalkerWithoutLegsHoldsItsOwnHeight)
{
    Rig rig;
    rig.OffsetFor({}, 5);
    EXPECT_NEAR(rig.control->Object().Position().y, rig.control->height, 1e-5f);
}

} // namespace
} // namespace vorrel::strida
