#pragma once

#include "game/core/update_from_ex.h"

namespace vorrel {

class EnemyController;

/// On an enemy's hit box: a traffic car that runs into it knocks the enemy over, away from the car.
class EnemyBlowOff : public UpdateFromEx {
public:
    float invincibleTime = 1.0f; ///< Game seconds after a knock in which the next is ignored.

protected:
    void OnCreated() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Ref<EnemyController> enemyController;
    float lastBlowOffTime = -1000.0f;
};

} // namespace vorrel
