#pragma once

#include "game/player/combat/hit_collider.h"
#include "game/world/enemies/enemy_type.h"

namespace vorrel {

/// An enemy's hit volume, switched by its attack animation. It hurts each object once while it is on.
class EnemyHitCollider : public HitCollider {
public:
    EnemyType enemyType = EnemyType::Other;
    int attackIndex = 0; ///< In that kind's list of attacks.

    void Enable() override;
    void Disable() override;

protected:
    void OnTriggerEnter(Collider& other) override;

private:
    std::vector<Ref<SceneObject>> AttackedObjects;
};

} // namespace vorrel
