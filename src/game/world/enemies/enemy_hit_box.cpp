/*
 * Passes a hit on one body part to the enemy above it, with the damage divided by that part's
 * durability.
 */
#include "game/world/enemies/enemy_hit_box.h"

#include "engine/base/log.h"

namespace vorrel {

void EnemyHitBox::GetDamage(float damage, float damageInterval, bool activateRagdoll)
{
    // This call also fills enemyController for the branch below. A durability of 0 drops the hit.
    if (!EnemyControllerScript())
        LogError("エネミーエラー　: {}", Object().name);
    else if (Durability != 0.0f)
        enemyController->GetDamage(damage / Durability, damageInterval, activateRagdoll);
}

EnemyController* EnemyHitBox::EnemyControllerScript()
{
    if (!enemyController)
        enemyController = Object().GetInParents<EnemyController>();
    return enemyController.Get();
}

SceneObject* EnemyHitBox::EnemyObject()
{
    return EnemyControllerScript() ? &enemyController->Object() : nullptr;
}

} // namespace vorrel
