/*
 * Steers the rig through two wanted angles, look and tilt, toward which the root and the pivot are
 * eased. Input changes them in UpdateMe, and TurnToward and LookDownFromBehind change the same
 * pair, so their turns share one smoothing; AimAt alone applies them in full at once. Following
 * the target is separate and happens in the tick that updateType names.
 */
#include "game/player/camera/vfree_look_camera.h"

#include "engine/input/input_state.h"
#include "game/core/input_utility.h"
#include "game/core/settings_manager.h"
#include "game/player/camera/tick_rate.h"
#include "kits/camera_rig/virtual_camera.h"

namespace vorrel {
namespace {

constexpr Seconds settlingTime{0.5f}; ///< The mouse jumps when the window first catches it.

/// In full sticks for one tick, +y up. A stick is a rate; the mouse has already travelled its way.
Vec2 LookInput()
{
    const Vec2 pointer = Input().PointerLook();
    // The stick reading is taken to contain the pointer's movement, so that is removed before
    // scaling by time and added back unscaled. At 60 frames a second a full stick counts as 0.5.
    const Vec2 stick = InputUtility::RightStick() * Vec2(1.0f, -1.0f) - pointer;
    return stick * TicksInFrame() + pointer;
}

} // namespace

void VFreeLookCamera::Snap()
{
    if (m_Target)
        Object().SetPosition(m_Target->Position());
    Object().GetInChildren<VirtualCamera>()->Snap();
}

float VFreeLookCamera::Aside() const
{
    return pivot->InverseTransformPoint(Object().GetInChildren<VirtualCamera>()->Object().Position()).x;
}

VFreeLookCamera::LookAngles VFreeLookCamera::AnglesTo(const Vec3& point) const
{
    // The camera looks past the pivot, not through it.
    const float aside = Aside();
    const Vec3 sight = point - pivot->Position();
    // A camera 1 m to the right of the pivot, with the point 10 m off, needs about 5.7 degrees
    // less heading. For the tilt, a level sight gives 0 and one 45 degrees below the horizon gives
    // 135 - 90 = 45.
    return {Heading(sight) - Degrees(std::atan2(aside, Length(Horizontal(sight)))),
            std::clamp(Angle(sight, axis::up) - 90.0f, -m_TiltMin, m_TiltMax)};
}

void VFreeLookCamera::AimAt(const Vec3& point)
{
    // The first Snap brings the pivot to the target before the angles are measured from it; the
    // second lets the virtual camera jump to the turned view.
    Snap();
    const LookAngles angles = AnglesTo(point);
    m_LookAngle = angles.look;
    m_TiltAngle = angles.tilt;
    TurnTowardsAngles(1.0f);
    Snap();
}

void VFreeLookCamera::TurnToward(const Vec3& point, float part, float most)
{
    // With 40 degrees to go, a part of 0.25 asks for 10, and a `most` of 5 cuts that to 5.
    const auto toward = [&](float from, float to) { return std::clamp(to * part, -most, most) + from; };
    const LookAngles angles = AnglesTo(point);
    // Nearer than the camera stands aside, the heading swings wildly and tells nothing.
    if (Length(Horizontal(point - pivot->Position())) > std::abs(Aside()))
        m_LookAngle = Repeat(toward(m_LookAngle, DeltaAngle(m_LookAngle, angles.look)), 360.0f);
    m_TiltAngle = toward(m_TiltAngle, angles.tilt - m_TiltAngle);
}

float VFreeLookCamera::SecondsSinceLook() const
{
    return Time().Now() - lastLookTime;
}

void VFreeLookCamera::LookDownFromBehind(std::optional<float> tilt, SceneObject* ride)
{
    heldBehind = tilt ? ride : nullptr;
    // leastTilt still holds the previous state here. The tilt is saved only when a hold begins, so
    // a later call that merely changes the least tilt does not overwrite it, and a release without
    // a hold changes nothing.
    if (tilt && !leastTilt)
        tiltBeforeRide = m_TiltAngle;
    else if (!tilt && leastTilt)
        m_TiltAngle = tiltBeforeRide;
    leastTilt = tilt;
}

void VFreeLookCamera::UpdateMe()
{
    // While the game is paused or the mouse is settling the view takes no input, but the following
    // below still runs.
    if (IsEnable && Time().Scale() > 0.0f)
        HandleRotationMovement();
    FollowIn(UpdateType::Update);
}

void VFreeLookCamera::OnCreated()
{
    m_LookAngle = Heading(Object().Forward());
    // DeltaAngle brings the pitch into the signed range that the tilt limits use: 350 degrees
    // becomes -10.
    m_TiltAngle = DeltaAngle(0.0f, pivot->LocalEulerAngles().x);
    After(settlingTime, [this] { IsEnable = true; });
}

void VFreeLookCamera::FollowIn(UpdateType tick)
{
    if (tick != updateType || !m_Target)
        return;
    const Vec3 target = m_Target->Position();
    const Vec3 lag = (Object().Position() - target) * (1.0f - Damping(m_MoveSpeed, Time().Delta()));
    // Only the height above the target is capped here. With lagInAFall at 0 the root never trails
    // above a falling target, yet it may trail below a rising one, up to longestLag.
    const float height = std::min(lag.y, longestLag * lagInAFall);
    Object().SetPosition(target + ClampLength(Horizontal(lag) + axis::up * height, longestLag));
}

void VFreeLookCamera::HandleRotationMovement()
{
    // The settings overwrite these fields on each turn, so values set on the object count only
    // while there are no settings.
    if (const Settings* settings = SettingsManager::VSettings()) {
        m_TurnSpeed = settings->CameraSpeed;
        invertX = settings->CameraInverse_X;
        invertY = settings->CameraInverse_Y;
    }
    const Vec2 input = LookInput();
    if (input != Vec2())
        lastLookTime = Time().Now();
    const Vec2 turn = input * m_TurnSpeed;
    m_LookAngle = Repeat(m_LookAngle + (invertX ? -turn.x : turn.x), 360.0f);
    m_TiltAngle = std::clamp(m_TiltAngle - (invertY ? -turn.y : turn.y), -m_TiltMin, m_TiltMax);
    if (leastTilt && m_Target) {
        // Applied after the clamp, so the held tilt wins even over m_TiltMax.
        m_TiltAngle = std::max(m_TiltAngle, *leastTilt);
        // The deer's own body need not turn with the ride that carries it, so the ride's heading counts.
        const float behind = Heading(heldBehind ? heldBehind->Forward() : m_Target->Forward());
        m_LookAngle =
            Repeat(m_LookAngle + DeltaAngle(m_LookAngle, behind) * Damping(swingBehind, Time().Delta()), 360.0f);
    }
    TurnTowardsAngles(m_TurnSmoothing > 0.0f ? Damping(m_TurnSmoothing, Time().Delta()) : 1.0f);
}

void VFreeLookCamera::TurnTowardsAngles(float part)
{
    Object().SetRotation(Slerp(Object().Rotation(), Yaw(m_LookAngle), part));
    pivot->SetLocalRotation(Slerp(pivot->LocalRotation(), Euler(m_TiltAngle, 0.0f, 0.0f), part));
}

} // namespace vorrel
