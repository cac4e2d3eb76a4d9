/*
 * Applies one attack row, looked up at creation, to whatever touches the trigger, so a later
 * change of enemyType or attackIndex has no effect.
 */
#include "game/world/enemies/enemy_hit_collider_special.h"

#include "game/player/combat/damage_manager.h"
#include "game/world/enemies/enemy_attack_row.h"

namespace vorrel {

void EnemyHitColliderSpecial::OnCreated()
{
    eAttack = EnemyAttackRow(enemyType, attackIndex);
}

void EnemyHitColliderSpecial::OnTriggerEnter(Collider& other)
{
    if (IsActive && eAttack)
        DamageManager::DamageFromEnemy(other, *eAttack, source ? source->Position() : Object().Position());
}

void EnemyHitColliderSpecial::OnTriggerStay(Collider& other)
{
    // The qualified call skips a derived class's override; IsActive is still tested inside.
    if (eAttack && eAttack->DamageInterval > 0.0f)
        EnemyHitColliderSpecial::OnTriggerEnter(other);
}

} // namespace vorrel
