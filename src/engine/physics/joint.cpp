/*
 * Hands a joint's enabling and connections to its JointState, and turns the limits of swing and
 * hinge joints into a common Freedom.
 */
#include "engine/physics/joint.h"

#include "engine/physics/bullet/joint_state.h"

namespace vorrel {
namespace {

/// At a quarter turn of twist the two swing axes would fall together.
constexpr float greatestTwist = 70.0f;

} // namespace

Joint::Joint() : state(std::make_unique<physics::JointState>(*this)) {}

Joint::~Joint() = default;

Rigidbody* Joint::ConnectedBody() const
{
    return state->connected && !state->connected->IsRemoved() ? state->connected.Get() : nullptr;
}

void Joint::Connect(Rigidbody* other)
{
    state->connected = other;
    // Tells a tie to the world from one whose other body is gone, as neither has a body to show.
    state->isToWorld = !other;
    if (IsActiveAndEnabled())
        state->TakeRestPose();
}

float Joint::Separation() const
{
    return state->Separation();
}

void Joint::OnEnabled()
{
    state->Enter();
}

void Joint::OnDisabled()
{
    state->Leave();
}

Joint::Freedom SwingJoint::GetFreedom() const
{
    // The frame's Y is the twist axis, so a twistLimit of 90 is cut to 70.
    const Vec3 limits(swingLimit, std::min(twistLimit, greatestTwist), swingLimit);
    return {FromToRotation(axis::up, twistAxis), -limits, limits, damping};
}

Joint::Freedom HingeJoint::GetFreedom() const
{
    // Without limits the least, 1, is above the greatest, -1, which leaves the hinge free. The
    // other two axes stay at 0 and do not turn.
    const Vec2 range = limits.value_or(Vec2(1.0f, -1.0f));
    return {FromToRotation(axis::right, hingeAxis), axis::right * range.x, axis::right * range.y};
}

} // namespace vorrel
