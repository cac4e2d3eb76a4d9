#include "kits/puppet/spring_joint.h"

#include "engine/time/clock.h"

namespace vorrel {
namespace {

// A bare spring of the game's strengths would fire the body at its target at well over 100 m/s.
constexpr float greatestReelSpeed = 34.0f;
constexpr float greatestPull = 90.0f;  ///< In m/s².
constexpr float greatestBrake = 25.0f; ///< In m/s².
constexpr float dampingRatio = 0.7f;

/// How much of the pull acts where the rope is tied, in m/s²: a little more than the body's weight, so that it hangs
/// and trails from there. More would tear the joints, so the rest is spread over all the limbs.
constexpr float greatestPullOnLimb = 13.0f;

/// The part of the sideways speed that is lost per second. A rope that shortens would whirl the body round and round,
/// so this grows once it turns faster than a pendulum does.
float SwingDrag(float radiansPerSecond)
{
    constexpr float least = 0.15f;
    constexpr float greatest = 8.0f;
    constexpr float pendulumRate = 1.4f;
    constexpr float growth = 1.5f;
    return std::clamp(least + (radiansPerSecond - pendulumRate) * growth, least, greatest);
}

/// The acceleration of a damped spring at the end of the coming step, which is stable however stiff the spring is.
float ImplicitPull(float stretch, float reelSpeed, float stiffnessPerKilogram)
{
    constexpr float step = Clock::stepLength;
    const float resistance = 2.0f * dampingRatio * std::sqrt(stiffnessPerKilogram) + stiffnessPerKilogram * step;
    return (stiffnessPerKilogram * stretch - resistance * reelSpeed) / (1.0f + resistance * step);
}

} // namespace

void SpringJoint::OnStep()
{
    if (spring <= 0.0f || !puppet || !limb || !target || !puppet->IsSimulated())
        return;
    const Vec3 knot = limb->Object().Position();
    const Vec3 rope = target->Position() - knot;
    const float stretch = Length(rope) - restLength;
    if (stretch <= 0.0f)
        return;

    const Vec3 along = Normalized(rope);
    const Vec3 velocity = puppet->Velocity();
    const float mass = puppet->Mass();
    const float reelSpeed = Dot(velocity, along);
    const float toTopSpeed = std::max(greatestReelSpeed - reelSpeed, 0.0f) / Clock::stepLength;
    const float pull =
        std::clamp(ImplicitPull(stretch, reelSpeed, spring / mass), -greatestBrake, std::min(greatestPull, toTopSpeed));

    const Vec3 sideways = ProjectOnPlane(velocity, along);
    const Vec3 drag = sideways * SwingDrag(Length(sideways) / Length(rope));
    const float onLimb = std::clamp(pull, 0.0f, greatestPullOnLimb);
    limb->AddForceAt(along * onLimb * mass, knot);
    limb->AddForce(along * (pull - onLimb) - drag, ForceMode::Acceleration);
}

} // namespace vorrel
