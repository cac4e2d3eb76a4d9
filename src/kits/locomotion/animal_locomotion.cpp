#include "kits/locomotion/animal_locomotion.h"

#include "engine/math/spin.h"
#include "engine/time/clock.h"
#include "kits/locomotion/water_volume.h"

namespace vorrel {
namespace {

constexpr float step = Clock::stepLength;

constexpr float requestLife = 0.15f; ///< Seconds.
constexpr float ledgeGrace = 0.12f;  ///< Seconds after the ground's edge in which a jump still works.
constexpr float leastWish = 0.08f;
constexpr float walkingWish = 0.5f;
constexpr float fullWish = 0.9f;

constexpr float stepDown = 0.45f;     ///< Metres that the legs reach down for the ground before it is a fall.
constexpr float legStiffness = 0.6f;  ///< The part of the height error that one step takes out.
constexpr float launchSpeed = 3.5f;   ///< An upward push of this many m/s takes the feet off the ground.
constexpr float restingSpeed = 0.05f; ///< m/s.
constexpr float fastestFall = 75.0f;  ///< m/s.
constexpr float fastestSpin = 40.0f;  ///< rad/s.
constexpr float steeringRate = 16.0f; ///< Per second: eases into the new heading.
constexpr float tiltRate = 14.0f;     ///< Per second.
constexpr float greatestLean = 7.0f;  ///< Degrees.
constexpr float sharpTurn = 300.0f;   ///< Degrees a second that show as the full turn.
constexpr float showRate = 18.0f;     ///< Per second: smooths what the animator is told.
constexpr float movingSpeed = 0.3f;   ///< m/s over the ground that shows as moving.
constexpr float fallingTime = 0.25f;  ///< Seconds in the air, not from a jump, before it is a fall.
constexpr float swimGrip = 3.0f;      ///< m/s² per m/s of the swimming speed.
constexpr float flyGrip = 12.0f;      ///< m/s².
constexpr float swimSink = 2.0f;      ///< m/s up or down to the swimming depth.

bool IsWithin(float seconds, float moment)
{
    return Time().Now() - moment <= seconds;
}

} // namespace

void AnimalLocomotion::RequestJump()
{
    jumpAskedAt = Time().Now();
}

void AnimalLocomotion::RequestRoll()
{
    rollAskedAt = Time().Now();
}

void AnimalLocomotion::GiveFoothold()
{
    stoodAt = Time().Now();
}

void AnimalLocomotion::TurnTo(float newHeading, float seconds)
{
    turnGoal = newHeading;
    turnTimeLeft = std::max(seconds, step);
}

void AnimalLocomotion::SetFlying(bool flies)
{
    flies = flies && canFly;
    if (std::exchange(isFlying, flies) == flies)
        return;
    isGrounded = false;
    flightChanged(flies);
}

void AnimalLocomotion::StartAction(bool isHeld)
{
    inAction = true;
    actionEndsAt = isHeld ? std::numeric_limits<float>::max() : Time().Now() + actionSeconds;
    SetActionShown(true);
}

void AnimalLocomotion::WakeUp()
{
    if (!std::exchange(inAction, false))
        return;
    actionEndsAt = never;
    SetActionShown(false);
}

void AnimalLocomotion::SetActionShown(bool shows)
{
    if (animator)
        animator->SetBool("Action", shows);
}

void AnimalLocomotion::OnCreated()
{
    animator = Object().GetInChildren<Animator>();
    body = Object().Get<Rigidbody>();
    body->SetCentreOfMass({});
    body->SetFreeAxes(Vec3(1.0f), Vec3(0.0f));
    body->SetMaxAngularSpeed(fastestSpin);
    body->SetDrag(0.0f, 0.0f);
}

void AnimalLocomotion::OnEnabled()
{
    isGrounded = false;
    pitch = lean = 0.0f;
    rolledAt = never;
    carriedVelocity = {};
}

void AnimalLocomotion::OnStep()
{
    if (body->IsKinematic())
        return;
    if (inAction && Time().Now() >= actionEndsAt)
        WakeUp();
    Vec3 velocity = body->Velocity();
    const float speed = Length(Horizontal(velocity - carriedVelocity));
    Steer(speed);

    const WaterVolume* water = isFlying || !canSwim ? nullptr : WaterVolume::At(Object().Position());
    isSwimming = water != nullptr;
    if (isFlying || isSwimming) {
        velocity = isFlying ? Soar(velocity) : Swim(velocity, water->Surface());
        isGrounded = isJumping = false;
        carriedVelocity = {};
        body->SetVelocity(velocity);
        TurnBody(0.0f, speed);
        ShowTag(speed);
        return;
    }

    const std::optional<Footing> footing = FindFooting(velocity);
    const float fallSpeed = -velocity.y;
    const bool touchesDown = footing && !isGrounded;
    velocity = footing ? Stride(velocity, *footing) : Fly(velocity);
    isGrounded = footing.has_value();
    if (touchesDown) {
        isJumping = false;
        if (fallSpeed >= recoverSpeed)
            recoversUntil = Time().Now() + recoverSeconds;
    }
    UseRequests(velocity);

    body->SetVelocity(velocity);
    TurnBody(footing ? footing->pitch : 0.0f, speed);
    ShowTag(speed);
    if (touchesDown)
        landed(fallSpeed);
}

Vec3 AnimalLocomotion::Swim(const Vec3& velocity, float surface)
{
    const float push = inAction ? 0.0f : std::min(1.0f, Length(wish) / fullWish);
    const Vec3 wanted = Yaw(heading) * axis::forward * (swimSpeed * push);
    const Vec3 paddled = MoveTowards(Horizontal(velocity), wanted, swimGrip * swimSpeed * step);
    // It floats with its feet that deep, whatever the pool's floor does.
    const float error = surface - swimDepth - Object().Position().y;
    const float rise = std::clamp(error * legStiffness / step, -swimSink, swimSink);
    return paddled + axis::up * (rise + gravity * step);
}

Vec3 AnimalLocomotion::Soar(const Vec3& velocity)
{
    const Vec3 wanted = inAction ? Vec3() : wish * flySpeed;
    return MoveTowards(velocity, wanted, flyGrip * step) + axis::up * (gravity * step);
}

void AnimalLocomotion::ShowTag(float speed)
{
    Tag next = Tag::Idle;
    if (inAction)
        next = Tag::Action;
    else if (isFlying)
        next = Tag::Fly;
    else if (isSwimming)
        next = Tag::Swim;
    else if (!isGrounded && isJumping)
        next = Tag::Jump;
    else if (!isGrounded && !IsWithin(fallingTime, stoodAt))
        next = Tag::Fall;
    else if (Time().Now() < recoversUntil)
        next = Tag::Recover;
    else if (speed > movingSpeed || Length(wish) > leastWish)
        next = Tag::Locomotion;
    if (std::exchange(tag, next) != next)
        tagChanged(next);
}

void AnimalLocomotion::OnFrame()
{
    if (!animator)
        return;
    const Vec3 velocity = body->Velocity() - carriedVelocity;
    const float blend = Damping(showRate, Time().Delta());
    shownSpeed = Lerp(shownSpeed, Length(Horizontal(velocity)), blend);
    shownTurn = Lerp(shownTurn, std::clamp(turnRate / sharpTurn, -1.0f, 1.0f), blend);
    animator->SetFloat("Speed", shownSpeed);
    animator->SetFloat("Turn", shownTurn);
    animator->SetFloat("VerticalSpeed", isGrounded ? 0.0f : velocity.y);
    animator->SetBool("Grounded", isGrounded || isSwimming || IsWithin(ledgeGrace, stoodAt));
}

std::optional<Footing> AnimalLocomotion::FindFooting(const Vec3& velocity) const
{
    if (isGrounded && velocity.y - heldRise > launchSpeed)
        return std::nullopt;
    // The legs aim for the ground where this step will end, so that they do not lag behind a slope.
    const Vec3 feet = Object().Position() + Horizontal(velocity) * step;
    const float fall = std::max(0.0f, (gravity * step - velocity.y) * step);
    const auto footing = legs.Feel(feet, Yaw(heading) * axis::forward, isGrounded ? stepDown + fall : fall);
    const bool isRisingPast = footing && !isGrounded && velocity.y - footing->velocity.y > launchSpeed;
    return isRisingPast ? std::nullopt : footing;
}

void AnimalLocomotion::Steer(float speed)
{
    // Read back, so that whoever sets the object's rotation has the last word.
    heading = Heading(Object().Forward());
    float turn = 0.0f;
    if (Length(wish) > leastWish) {
        turnTimeLeft = 0.0f;
        const float most = turnSpeed * step * Lerp(1.0f, 0.5f, speed / runSpeed);
        turn = std::clamp(DeltaAngle(heading, Heading(wish)) * steeringRate * step, -most, most);
    } else if (turnTimeLeft > 0.0f) {
        turn = DeltaAngle(heading, turnGoal) * Clamp01(step / turnTimeLeft);
        turnTimeLeft -= step;
    }
    heading += turn;
    turnRate = turn / step;
}

float AnimalLocomotion::WantedSpeed()
{
    const float push = Length(wish);
    trotTime = push >= fullWish ? trotTime + step : 0.0f;
    if (IsRolling())
        return std::max(rollSpeed, trotTime > runDelay ? runSpeed : 0.0f);
    if (push <= leastWish || inAction)
        return 0.0f;
    const float gait = push <= walkingWish ? walkSpeed * push / walkingWish
                                           : Lerp(walkSpeed, trotSpeed, InverseLerp(walkingWish, fullWish, push));
    const float run = (runSpeed - trotSpeed) * SmoothStep(runDelay, runDelay + runBuildUp, trotTime);
    // It slows for a sharp turn, and so wheels about in place of running a wide arc.
    return (gait + run) * InverseLerp(-0.6f, 0.6f, Dot(Normalized(wish), Yaw(heading) * axis::forward));
}

Vec3 AnimalLocomotion::Stride(const Vec3& velocity, const Footing& footing)
{
    // Hooves grip: the momentum turns with the body.
    const Vec3 own = Yaw(turnRate * step) * Horizontal(velocity - carriedVelocity);
    const Vec3 wanted = Yaw(heading) * axis::forward * WantedSpeed();
    const float grip = acceleration * std::max(1.0f, Length(own) / runSpeed);
    carriedVelocity = Horizontal(footing.velocity);

    const float error = footing.height - Object().Position().y;
    const float slopeRise = -std::tan(Radians(footing.pitch)) * Length(own) * step;
    const float expected = std::clamp(slopeRise, std::min(error, 0.0f), std::max(error, 0.0f));
    const float rise = isGrounded || error > 0.0f ? Lerp(expected, error, legStiffness) : error;
    heldRise = rise / step + footing.velocity.y;
    stoodAt = Time().Now();
    return MoveTowards(own, wanted, grip * step) + carriedVelocity + axis::up * (heldRise + gravity * step);
}

Vec3 AnimalLocomotion::Fly(const Vec3& velocity)
{
    // Steering bends a flight and may bring it up to the gait's speed, but never adds to a faster one.
    const Vec3 drift = Horizontal(velocity);
    const Vec3 steered = ClampLength(drift + wish * (airAcceleration * step), std::max(Length(drift), WantedSpeed()));
    // The legs' own push up a step is no momentum: it would shoot the body off the top of a kerb.
    const bool ranOffEdge = isGrounded && velocity.y - heldRise <= launchSpeed;
    const float rise = ranOffEdge ? std::min(velocity.y, launchSpeed) : velocity.y;
    // Propped on a railing or wedged in a gap with its legs dangling, it can still jump free.
    if (std::max(std::abs(rise), std::abs(heldRise)) < restingSpeed)
        GiveFoothold();
    heldRise = rise;
    carriedVelocity = {};
    return steered + axis::up * std::max(rise, -fastestFall);
}

void AnimalLocomotion::UseRequests(Vec3& velocity)
{
    if (IsWithin(requestLife, jumpAskedAt) && IsWithin(ledgeGrace, stoodAt)) {
        const float takeOff = std::sqrt(2.0f * gravity * jumpHeightUnit * jumpHeightMultiplier) + gravity * step / 2.0f;
        velocity.y = isGrounded ? takeOff : std::max(velocity.y, takeOff);
        jumpAskedAt = stoodAt = rolledAt = never;
        isGrounded = false;
        isJumping = true;
        if (animator)
            animator->SetTrigger("Jump");
        jumped();
    } else if (IsWithin(requestLife, rollAskedAt) && isGrounded && !IsRolling()) {
        rollAskedAt = never;
        rolledAt = Time().Now();
        if (animator)
            animator->SetTrigger("Roll");
    }
}

void AnimalLocomotion::TurnBody(float wantedPitch, float speed)
{
    const float wantedLean = -greatestLean * std::clamp(turnRate / sharpTurn, -1.0f, 1.0f) * Clamp01(speed / runSpeed);
    pitch = Lerp(pitch, wantedPitch, Damping(tiltRate, step));
    lean = Lerp(lean, wantedLean, Damping(tiltRate, step));

    // Turned by its spin and not by its pose, so that frames between two steps show it turning smoothly.
    body->SetAngularVelocity(SpinFor(Euler(pitch, heading, lean) * Inverse(Object().Rotation()), step));
}

bool AnimalLocomotion::IsRolling() const
{
    return IsWithin(rollTime, rolledAt);
}

} // namespace vorrel
