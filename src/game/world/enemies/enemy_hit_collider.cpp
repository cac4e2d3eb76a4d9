/*
 * Turns trigger contacts into enemy attacks, at most one per object while the volume is on.
 */
#include "game/world/enemies/enemy_hit_collider.h"

#include "engine/physics/collider.h"
#include "game/player/combat/damage_manager.h"
#include "game/world/enemies/enemy_attack_row.h"

namespace vorrel {

void EnemyHitCollider::Enable()
{
    AttackedObjects.clear();
    HitCollider::Enable();
}

void EnemyHitCollider::Disable()
{
    AttackedObjects.clear();
    HitCollider::Disable();
}

void EnemyHitCollider::OnTriggerEnter(Collider& other)
{
    const Ref<SceneObject> victim = other.Object();
    const EnemyAttack* attack = EnemyAttackRow(enemyType, attackIndex);
    if (!attack || std::ranges::count(AttackedObjects, victim) > 0)
        return;
    // Listed before the damage call and whatever its outcome, so a victim that took no harm is not
    // tried again in this swing.
    AttackedObjects.push_back(victim);
    DamageManager::DamageFromEnemy(other, *attack, Object().Position());
}

} // namespace vorrel
