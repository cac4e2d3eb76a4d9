#pragma once

#include "engine/scene/scene_object.h"
#include "game/world/enemies/enemy_type.h"

namespace vorrel {

struct RaycastHit;

/// Makes the particles of the system on its object hurt the player, with the first attack of a kind of enemy.
/// Whatever else they meet gets that attack's effect.
class EnemyAttackParticle : public Component {
public:
    EnemyType enemyType = EnemyType::Other;

protected:
    void OnCreated() override;

private:
    void Hit(const RaycastHit& hit);
};

} // namespace vorrel
