#pragma once

#include "game/core/update_from_ex.h"
#include "game/world/enemies/enemy_data.h"

namespace vorrel {

/// A trigger that hurts the player on entry and, if its attack has an interval, for as long as the player stays.
class EnemyHitColliderSpecial : public UpdateFromEx {
public:
    EnemyType enemyType = EnemyType::Other;
    int attackIndex = 0; ///< In that kind's list of attacks.
    bool IsActive = true;
    /// Where the blow comes from, which places its spark on the player's near side; this object when not set. A
    /// beam's volume lies along the beam, so its middle is far behind the player that it strikes.
    Ref<SceneObject> source;

protected:
    void OnCreated() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

    const EnemyAttack* eAttack = nullptr; ///< Null when the kind has no such attack.
};

} // namespace vorrel
