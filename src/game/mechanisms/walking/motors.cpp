/*
 * Drives parts with spring-like motors and gives them kicks to recover from. A motor asks its
 * MotorBean for an acceleration from the position error and the present speed; GlobalMotor hands
 * it to the rigid body if there is one, and otherwise integrates it itself, as LocalMotor does.
 * The starters add to a motor's speed or push a body, and a motor on that part then pulls it back
 * over the next steps. DirControl moves nothing: it writes the target rotation that a body such as
 * GlobalMotor follows.
 */
#include "game/mechanisms/walking/motors.h"

#include "engine/physics/rigidbody.h"
#include "engine/time/clock.h"
#include "game/mechanisms/walking/mutil.h"
#include "game/mechanisms/walking/my_math.h"
#include "game/mechanisms/walking/stepper5.h"

namespace vorrel::strida {
namespace {

/// A kick to a part with a body is an acceleration this many times the kick.
constexpr float bodyKickScale = 50;

Quat TurnBy(const Vec3& angleSpeed, float dt)
{
    // A zero spin has no axis to turn about, so it gives the identity rotation.
    const float angle = Length(angleSpeed) * dt;
    return angle > 0 ? AngleAxis(Degrees(angle), angleSpeed) : Quat();
}

Vec3 RestPosition(const SceneObject& part, const Vec3& local)
{
    return part.Parent() ? part.Parent()->TransformPoint(local) : local;
}

/// Turns a point of the starter's space into a world offset, its scale included.
Vec3 KickInWorld(const SceneObject& starter, const Vec3& kick)
{
    return starter.TransformPoint(kick) - starter.Position();
}

} // namespace

GlobalMotor::GlobalMotor()
{
    participateInUpdate = false;
    participateInFixedUpdate = true;
}

void GlobalMotor::OnEnabled()
{
    StridaSkelBase::OnEnabled();
    rb = Object().Get<Rigidbody>();
    // The place held at enabling becomes the rest place, so enabling the part again elsewhere
    // moves its rest.
    initialLocalPos = Object().LocalPosition();
}

// Without a target the rest place is worked out anew each step, so it follows a moving parent; the
// target rotation is left as it was last written.
void GlobalMotor::fixedTick(float dt)
{
    StridaSkelBase::fixedTick(dt);
    SceneObject& part = Object();
    if (!target)
        targetPos = RestPosition(part, initialLocalPos);
    if (rotate) {
        const Vec3 spin = rb ? rb->AngularVelocity() : angleSpeed;
        const Vec3 torque = Stepper5::torqueFromQuaternions(rotationMotor, part.Rotation(), targetRot, spin, 1);
        if (rb) {
            rb->AddTorque(torque, ForceMode::Acceleration);
        } else {
            angleSpeed += torque * dt;
            // The spin axis is in world space, so the small turn is multiplied on the left.
            part.SetRotation(TurnBy(angleSpeed, dt) * part.Rotation());
        }
    }
    if (move) {
        const Vec3 velocity = rb ? rb->Velocity() : speed;
        const Vec3 accel = posMotor.getAccel(targetPos, part.Position(), velocity, 1);
        if (rb) {
            rb->AddForce(accel, ForceMode::Acceleration);
        } else {
            speed += accel * dt;
            part.SetPosition(part.Position() + speed * dt);
        }
    }
}

void LocalMotor::OnEnabled()
{
    initialLocalPos = Object().LocalPosition();
    initialLocalRot = Object().LocalRotation();
}

void LocalMotor::OnStep()
{
    if (!move)
        return;
    const float dt = Time().Delta();
    const Vec3 accel = posMotor.getAccel(initialLocalPos, Object().LocalPosition(), localSpeed, 1);
    // Speed changes before position, so the move already uses the new speed.
    localSpeed += accel * dt;
    Object().SetLocalPosition(Object().LocalPosition() + localSpeed * dt);
}

void RecoilGlobalMotorStarter::OnEnabled()
{
    if (!globalMotor)
        globalMotor = Object().Get<GlobalMotor>();
}

void RecoilGlobalMotorStarter::start()
{
    if (!globalMotor)
        return;
    // With a body the kick acts as an acceleration for one physics step: at a step of 0.02 s, 50
    // times the kick adds just the kick to the speed. Without one it is added to the speed
    // directly.
    const Vec3 kick = KickInWorld(Object(), speedToAdd);
    if (globalMotor->rb)
        globalMotor->rb->AddForce(kick * bodyKickScale, ForceMode::Acceleration);
    else
        globalMotor->speed += kick;
}

void RecoilLocalMotorStarter::OnEnabled()
{
    if (!localMotor)
        localMotor = Object().Get<LocalMotor>();
}

void RecoilLocalMotorStarter::start()
{
    if (localMotor)
        localMotor->localSpeed += speedToAdd;
}

void RecoilRigidBodyStarter::OnEnabled()
{
    if (!rigidBody)
        rigidBody = Object().Get<Rigidbody>();
}

void RecoilRigidBodyStarter::start()
{
    // A push applied away from the centre of mass also spins the body.
    if (rigidBody)
        rigidBody->AddForceAt(KickInWorld(Object(), speedToAdd), Object().Position(), ForceMode::Acceleration);
}

DirControl::DirControl()
{
    participateInUpdate = false;
    participateInFixedUpdate = true;
}

void DirControl::OnEnabled()
{
    OrderedComponent::OnEnabled();
    initialLocalRot = Object().LocalRotation();
    if (!body)
        body = Object().Get<StridaSkelBase>();
}

void DirControl::tick(float)
{
    if (!target || !body)
        return;
    const Quat to = MUtil::qToAxes(Vec3(), axis::up, target->Position() - Object().Position());
    const Quat parent = Object().Parent() ? Object().Parent()->Rotation() : Quat();
    // The rest rotation is carried along by the parent, and the limits are measured from it, not
    // from the part's present rotation.
    const Quat rest = parent * initialLocalRot;
    // Rounding can take the dot product slightly past 1, where the arc cosine is undefined.
    const float dot = std::clamp(glm::dot(rest, to), -1.0f, 1.0f);
    // Opposite quaternions are the same rotation: a dot of -1 gives 360 degrees, which normalizes
    // to 0.
    differenceDegrees = std::fabs(MyMath::degrees(MyMath::angleNormalizeSigned(2 * MyMath::acos(dot))));
    // With the defaults, a target 30 degrees off turns the part 20 degrees from rest; one 50
    // degrees off leaves it at rest.
    body->targetRot = differenceDegrees <= maxPrepareAngle ? RotateTowards(rest, to, maxAngle) : rest;
}

} // namespace vorrel::strida
