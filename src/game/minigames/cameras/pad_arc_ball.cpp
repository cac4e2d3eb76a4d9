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

void ArcBall::OnCreated()
{
    Object().SetPosition({radius, 0, 0});
    Object().SetRotation(LookRotation(-Object().Position(), up));
}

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
        mouseX += Input().MouseMovement().x / mousePixelsPerTurn;
        mouseZ += Input().MouseMovement().y / mousePixelsPerTurn;
    }
    Orbit();
}

void ArcBall::ResetView()
{
    Object().SetPosition({radius, 0, 0});
    Object().SetEulerAngles({0, -90, 0});
    up = axis::up;
}

void ArcBall::Orbit()
{
    newPosition = Object().Position();
    newPosition += right * mouseX * radius * 0.25f - up * mouseZ * radius * 0.25f;
    newPosition = Normalized(newPosition);
    right = Normalized(glm::cross(up, newPosition));
    up = Normalized(glm::cross(newPosition, right));
    Zoom();
    radius = Lerp(radius, targetRadius, Time().Delta() * easing);
    Object().SetPosition(radius * newPosition);
    Object().SetRotation(LookRotation(-newPosition, up));
}

void ArcBall::Zoom()
{
    const float wheel = Input().Wheel();
    const Pad& pad = InputUtility::ActiveDevice();
    const float dt = Time().Delta();
    if (wheel > 0.0f)
        targetRadius = std::max(targetRadius / zoomStep, minRadius);
    else if (pad.Button(PadButton::RightTrigger).isHeld)
        targetRadius = std::max(targetRadius / (1.0f + dt), minRadius);
    else if (wheel < 0.0f)
        targetRadius = std::min(targetRadius * zoomStep, maxRadius);
    else if (pad.Button(PadButton::LeftTrigger).isHeld)
        targetRadius = std::min(targetRadius * (1.0f + dt), maxRadius);
}

} // namespace vorrel::Secora
