#pragma once

#include "game/world/enemies/enemy_controller.h"

namespace vorrel {

/// Takes the player's hits for the enemy above it. It sits beside a solid collider on Layer::EnemyHitCollider.
class EnemyHitBox : public UpdateFromEx {
public:
    float Durability = 1.0f; ///< Divides the hits on this part.

    virtual void GetDamage(float damage, float damageInterval, bool activateRagdoll);
    void GetDamage(float damage, bool activateRagdoll) { GetDamage(damage, 0.0f, activateRagdoll); }

    // Null when there is no enemy above it.
    EnemyController* EnemyControllerScript();
    SceneObject* EnemyObject();

protected:
    void OnCreated() override { order = ApplicationUpdateOrder::EnemyHitBox; }

private:
    Ref<EnemyController> enemyController;
};

} // namespace vorrel
