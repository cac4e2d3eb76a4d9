#include "game/player/attack/attack_force.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/world/enemies/enemy_controller.h"

namespace vorrel {

void AttackForce::OnTriggerEnter(Collider& other)
{
    Rigidbody* body = other.Body();
    if (!body || other.IsTrigger())
        return;
    // A tumbling enemy has been thrown by the blow already. Only the last one sends it over the rooftops.
    if (const auto* enemy = other.Object().GetInParents<EnemyController>(); enemy && enemy->HP > 0.0f)
        return;
    const Vec3 away = Normalized(Horizontal(other.Object().Position() - Object().Position()));
    const Vec3 impulse = (away + axis::up * _forceHeight) * _forcePower;
    body->AddForce(ClampLength(impulse, fastestKick * body->Mass()), ForceMode::Impulse);
    body->AddTorque(axis::right * _torquePower);
}

} // namespace vorrel
