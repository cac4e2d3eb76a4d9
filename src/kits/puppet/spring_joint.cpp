#include "kits/puppet/spring_joint.h"

#include "engine/physics/queries.h"
#include "engine/time/clock.h"

namespace vorrel {
namespace {

// A bare spring of the game's strengths would fire the body at its target at well over 100 m/s.
constexpr float greatestPull = 90.0f;  ///< In m/s².
constexpr float greatestBrake = 25.0f; ///< In m/s².
constexpr float dampingRatio = 0.7f;

// Stretched further than this the rope is taut and pulls far harder, so that recoil or a blow cannot drag a body that
// hangs on it away across the city. The extra pull is spread over every limb by mass, so it tears no joint.
constexpr float tautAfter = 2.0f;          ///< Metres of stretch.
constexpr float greatestTautPull = 400.0f; ///< In m/s², at twice that stretch.

/// How much of the pull acts where the rope is tied, in m/s²: a little more than the body's weight, so that it hangs
/// and trails from there. More would tear the joints, so the rest is spread over all the limbs.
constexpr float greatestPullOnLimb = 13.0f;

/// The part of the sideways speed that is lost per second. A rope that shortens spins the body up as a skater's
/// arms do, and would whirl it round and round its anchor, so this grows once it turns much faster than a swing does.
float SwingDrag(float radiansPerSecond)
{
    constexpr float least = 0.04f;
    constexpr float greatest = 6.0f;
    constexpr float fastestSwing = 2.6f;
    constexpr float growth = 1.5f;
    return std::clamp(least + (radiansPerSecond - fastestSwing) * growth, least, greatest);
}

/// The acceleration of a damped spring at the end of the coming step, which is stable however stiff the spring is.
/// `closingSpeed` is how fast the stretch shrinks.
float ImplicitPull(float stretch, float closingSpeed, float stiffnessPerKilogram)
{
    constexpr float step = Clock::stepLength;
    const float resistance = 2.0f * dampingRatio * std::sqrt(stiffnessPerKilogram) + stiffnessPerKilogram * step;
    return (stiffnessPerKilogram * stretch - resistance * closingSpeed) / (1.0f + resistance * step);
}

} // namespace

void SpringJoint::OnStep()
{
    if (spring <= 0.0f || !puppet || !limb || !target || !puppet->IsSimulated()) {
        ropeLength.reset();
        return;
    }
    const Vec3 knot = limb->Object().Position();
    const Vec3 rope = target->Position() - knot;
    const float distance = Length(rope);
    // Slack is taken up at once, so that the body never bounces back to a length that it has left.
    const float reeled =
        std::max(std::min(ropeLength.value_or(distance), distance) - reelSpeed * Clock::stepLength, restLength);
    const float reeling = ropeLength ? (*ropeLength - reeled) / Clock::stepLength : 0.0f;
    ropeLength = reeled;
    const float stretch = distance - reeled;
    if (stretch <= 0.0f)
        return;

    const Vec3 along = rope / distance;
    const Vec3 velocity = puppet->Velocity();
    const float mass = puppet->Mass();
    const float inward = Dot(velocity, along);
    const float taut = std::clamp((stretch - tautAfter) / tautAfter, 0.0f, 1.0f);
    const float pull = std::clamp(ImplicitPull(stretch, inward - reeling, spring / mass), -greatestBrake,
                                  Lerp(greatestPull, greatestTautPull, taut));

    const Vec3 sideways = ProjectOnPlane(velocity, along);
    const Vec3 drag = sideways * SwingDrag(Length(sideways) / distance);
    const float onLimb = std::clamp(pull, 0.0f, greatestPullOnLimb);
    limb->AddForceAt(along * onLimb * mass, knot);
    const Vec3 borne = reeling > 0.0f ? -physics::gravity * carriedWeight : Vec3();
    limb->AddForce(along * (pull - onLimb) - drag + borne, ForceMode::Acceleration);
}

} // namespace vorrel
