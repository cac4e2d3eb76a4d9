#pragma once

#include "engine/math/vector.h"
#include "engine/scene/layer.h"
#include "game/player/combat/v_attack_type.h"

namespace vorrel {

/// The player's explosions.
class AreaDamage {
public:
    static constexpr LayerMask layerMask = Layer::Default | Layer::PlayerHitBox | Layer::EnemyHitCollider;

    /// Deals the attack's full damage once for each collider in the sphere, up to 16 of them, and blows nothing away.
    static void DamageFromDeer(VAttackType vAttackType, float radius, const Vec3& position);
};

} // namespace vorrel
