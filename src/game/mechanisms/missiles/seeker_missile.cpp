/*
 * Each fixed update either searches or chases. A find sets the target and its distance and raises
 * newTarget; from the next update on the missile steers until inRange fails, which clears the
 * target and raises targetLost. With targetLoss off the range is not tested.
 */
#include "game/mechanisms/missiles/seeker_missile.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/find.h"

namespace vorrel::kestro {

void SeekerMissile3D2::OnCreated()
{
    body = Object().Get<Rigidbody>();
}

void SeekerMissile3D2::OnFirstFrame()
{
    targetDistance = searchRange;
    if (lifetime > 0)
        After(Seconds{lifetime}, [this] { Object().DestroyLater(); });
}

SceneObject* SeekerMissile3D2::findTarget()
{
    SceneObject* found = nullptr;
    ForEachActiveObject([&](SceneObject& object) {
        if (!found && object.tag == targetTag)
            found = &object;
    });
    if (found) {
        targetDistance = Distance(Object().Position(), found->Position());
        target = found;
    }
    return found;
}

bool SeekerMissile3D2::inRange(const Vec3& point) const
{
    const SceneObject& own = Object();
    const Vec3 toward = point - own.Position();
    // While a target is held, the reach is the distance at which it was found. The integer halving
    // turns 90 into 45 degrees to each side.
    return Length(toward) < targetDistance && Angle(own.Rotation() * axis::forward, toward) < float(searchAngle / 2);
}

void SeekerMissile3D2::steer()
{
    if (!body || !target)
        return;
    const Vec3 v = target->Position() + targetOffset - Object().Position();
    const float influence = distanceInfluence.At(1 - Length(v) / searchRange);
    const Vec3 old = body->Velocity();
    Vec3 velocity = old + guidanceIntensity * Normalized(v) * influence;
    const float speed = Length(old);
    // The pull could speed the missile up, so the sum is cut to the old speed: 10 plus 5 straight
    // ahead goes back to 10.
    if (Length(velocity) > speed)
        velocity = Normalized(velocity) * speed;
    body->SetVelocity(velocity);
    // A zero velocity gives no direction to look along.
    if (velocity != Vec3())
        Object().SetRotation(LookRotation(velocity, axis::up));
}

void SeekerMissile3D2::FixedUpdateMe()
{
    if (!target) {
        if (SceneObject* found = findTarget())
            newTarget(*found);
        return;
    }
    if (!targetLoss || inRange(target->Position())) {
        steer();
        return;
    }
    target = nullptr;
    targetDistance = searchRange;
    targetLost();
}

} // namespace vorrel::kestro
