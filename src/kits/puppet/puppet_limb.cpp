/*
 * Ties one simulated limb to its bone, in both directions. While the puppet is steered, Steer
 * sends the body after the bone and Disturbance tells how far contacts have thrown it off; while
 * limp, Sample reads the body and Map blends that pose into the bone. The animated pose is kept
 * apart from the mapped one, so that Unmap can restore it and blending never feeds on its own
 * result.
 */
#include "kits/puppet/puppet_limb.h"

#include "engine/math/spin.h"
#include "engine/time/clock.h"
#include "kits/puppet/puppet.h"

namespace vorrel {
namespace {

/// In metres.
constexpr float longestSteer = 0.5f;

} // namespace

void PuppetLimb::Bind(SceneObject& skeletonBone)
{
    bone = skeletonBone;
    boneParent = skeletonBone.Parent();
    animated = {skeletonBone.LocalPosition(), skeletonBone.LocalRotation()};
    MoveToBone();
}

void PuppetLimb::MoveToBone()
{
    // When the bone cannot be used, its last animated pose under the old parent stands in for it.
    if (HasBone())
        Object().SetPose(bone->Position(), bone->Rotation());
    else if (boneParent)
        Object().SetPose(boneParent->TransformPoint(animated.position), boneParent->Rotation() * animated.rotation);
    MatchBoneScale();
}

void PuppetLimb::MatchBoneScale()
{
    if (!HasBone())
        return;
    const Vec3 scale = bone->WorldScale() / Object().Parent()->WorldScale();
    // A parent scaled to zero makes the quotient infinite or undefined, and the old scale then
    // stays.
    if (IsFinite(scale) && !Approximately(scale, Object().LocalScale()))
        Object().SetLocalScale(scale);
}

void PuppetLimb::JoinSimulation(bool isLimp)
{
    // A steered limb gets its velocity set outright, so gravity and joints would only work against
    // it.
    body->SetUseGravity(isLimp);
    body->SetEnabled(true);
    collider->SetEnabled(true);
    if (joint)
        joint->SetEnabled(isLimp);
}

void PuppetLimb::LeaveSimulation()
{
    // A velocity left over from earlier steering would count as a disturbance on the next start.
    steeredVelocity.reset();
    if (joint)
        joint->SetEnabled(false);
    collider->SetEnabled(false);
    body->SetEnabled(false);
}

bool PuppetLimb::Steer()
{
    if (!HasBone())
        return true;
    const Vec3 way = bone->TransformPoint(collider->centre) - Object().TransformPoint(collider->centre);
    if (Length(way) > longestSteer)
        return false;
    // Closes the gap within one step: 0.05 m at a step of 0.02 s takes 2.5 m/s.
    steeredVelocity = way / Clock::stepLength;
    body->SetVelocity(*steeredVelocity);
    body->SetAngularVelocity(SpinFor(bone->Rotation() * Inverse(Object().Rotation()), Clock::stepLength));
    return true;
}

Vec3 PuppetLimb::Disturbance() const
{
    return steeredVelocity ? (body->Velocity() - *steeredVelocity) * body->Mass() : Vec3();
}

Vec3 PuppetLimb::SteeredVelocity() const
{
    return steeredVelocity.value_or(body->Velocity());
}

void PuppetLimb::Sample()
{
    body->SyncPose();
    sample = {Object().Position(), Object().Rotation()};
    // A jointed limb is kept relative to its parent bone and so follows it during the rise. The
    // pelvis stays in world space, so it still blends from where it lay after the skeleton has
    // been moved.
    if (joint && boneParent)
        sample.rotation = glm::normalize(Inverse(boneParent->Rotation()) * sample.rotation);
}

void PuppetLimb::Map(float weight)
{
    if (!HasBone())
        return;
    NoteAnimatedPose();
    // Jointed limbs pass on their rotation alone; their bones keep the animated offset, so a gap
    // in a joint does not stretch the skeleton.
    BonePose limp{animated.position, sample.rotation};
    if (!joint)
        limp = {boneParent->InverseTransformPoint(sample.position), Inverse(boneParent->Rotation()) * sample.rotation};
    mapped = {Lerp(animated.position, limp.position, weight), Slerp(animated.rotation, limp.rotation, weight)};
    bone->SetLocalPose(mapped->position, mapped->rotation);
}

void PuppetLimb::Unmap()
{
    if (mapped && HasBone()) {
        NoteAnimatedPose();
        bone->SetLocalPose(animated.position, animated.rotation);
    }
    mapped.reset();
}

void PuppetLimb::NoteAnimatedPose()
{
    // A value equal to the one Map wrote means that the animation has not touched the bone since,
    // so the earlier animated value stands. Position and rotation are checked apart, as an
    // animation may write just one.
    if (!mapped || bone->LocalPosition() != mapped->position)
        animated.position = bone->LocalPosition();
    if (!mapped || bone->LocalRotation() != mapped->rotation)
        animated.rotation = bone->LocalRotation();
}

void PuppetLimb::OnCollisionEnter(const Collision& collision)
{
    const bool wasSteered = steeredVelocity.has_value();
    OnCollisionStay(collision);
    auto* puppet = Object().GetInParents<Puppet>();
    if (!puppet)
        return;
    if (puppet->knocksWhole && wasSteered && collision.other.Body())
        puppet->TakeKnock(collision);
    else
        puppet->ReportImpulse(collision, Length(collision.impulse));
}

void PuppetLimb::OnCollisionStay(const Collision& collision)
{
    // Contact with something that has no body, such as fixed ground, must not count as a knock, so
    // the limb reports no disturbance until it is steered again.
    if (steeredVelocity && !collision.other.Body())
        steeredVelocity.reset();
}

} // namespace vorrel
