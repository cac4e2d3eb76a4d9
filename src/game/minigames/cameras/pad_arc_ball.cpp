/*
 * Gathers the stick and mouse into one turn for the frame, then hands it to the shared Orbit,
 * which calls back into Zoom for the wheel and triggers. A reset skips both for that frame.
 */
#include "game/minigames/cameras/pad_arc_ball.h"

#include "engine/input/input_state.h"
#include "engine/time/clock.h"
#include "game/core/input_utility.h"

#include <algorithm>

namespace vorrel::Secora {
namespace {

constexpr float zoomStep = 1.1f; ///< A wheel notch.
constexpr float easing = 10.0f;  ///< Of the radius, a second.

bool IsFingerDown()
{
    return std::ranges::any_of(Input().Pointers(), [](const Pointer& p) { return p.id != Pointer::mouseId; });
}

} // namespace

void ArcBall::OnFrame()
{
    if (InputUtility::GetKeyDown(Key::Down) || Input().KeyState(Key::S).wentDown) {
        ResetView();
        return;
    }
    const float dt = Time().Delta();
    const Vec2 stick = InputUtility::RightStick();
    mouseX = stick.x * turnRate * dt;
    mouseZ = stick.y * turnRate * dt;
    if (Input().Mouse(MouseButton::Left).isHeld && !IsFingerDown()) {
        // A drag is already a distance, so unlike the stick it takes no frame time: 30 pixels add
        // 0.1.
        mouseX += Input().MouseMovement().x / mousePixelsPerTurn;
        mouseZ += Input().MouseMovement().y / mousePixelsPerTurn;
    }
    Orbit(dt * easing);
}

void ArcBall::ResetView()
{
    Object().SetPosition({radius, 0, 0});
    Object().SetEulerAngles({0, -90, 0});
    up = axis::up;
}

void ArcBall::Zoom()
{
    const float wheel = Input().Wheel();
    const Pad& pad = InputUtility::ActiveDevice();
    const float dt = Time().Delta();
    // One zoom at most gets through in a frame, the wheel forward first. A held trigger compounds:
    // at 60 frames a second its factor of about 1.017 comes to roughly 2.7 over a second.
    if (wheel > 0.0f)
        ZoomIn(zoomStep);
    else if (pad.Button(PadButton::RightTrigger).isHeld)
        ZoomIn(1.0f + dt);
    else if (wheel < 0.0f)
        ZoomOut(zoomStep);
    else if (pad.Button(PadButton::LeftTrigger).isHeld)
        ZoomOut(1.0f + dt);
}

} // namespace vorrel::Secora
