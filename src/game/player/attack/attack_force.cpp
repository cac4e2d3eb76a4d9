#include "game/player/attack/attack_force.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace vorrel {

void AttackForce::OnTriggerEnter(Collider& other)
{
    Rigidbody* body = other.Body();
    if (!body || other.IsTrigger())
        return;
    const Vec3 away = Normalized(Horizontal(other.Object().Position() - Object().Position()));
    const Vec3 impulse = (away + axis::up * _forceHeight) * _forcePower;
    body->AddForce(ClampLength(impulse, fastestKick * body->Mass()), ForceMode::Impulse);
    body->AddTorque(axis::right * _torquePower);
}

} // namespace vorrel
