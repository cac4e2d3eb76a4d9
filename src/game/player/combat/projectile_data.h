#pragma once

#include "engine/physics/queries.h"
#include "engine/scene/layer.h"
#include "game/player/combat/v_attack_type.h"
#include "game/world/enemies/enemy_data.h"

#include <limits>

namespace vorrel {

/// One shot, from the gun that fired it to the pool that takes it back.
struct ProjectileData {
    bool IsDeersAttack = true; ///< Else an enemy's shot.
    vorrel::VAttackType VAttackType = vorrel::VAttackType::Other;
    EnemyAttack EAttack; ///< An enemy shot's damage, copied from its row.
    LayerMask HitLayerMask;
    std::string prefab = "DefaultBullet"; ///< The pool that the shot comes from and goes back to.
    Vec3 startPosition;
    Vec3 endPosition;      ///< The aim point.
    Vec3 position;         ///< Where it is now.
    float speed = 50.0f;   ///< m/s.
    Vec3 direction;        ///< From the start toward the aim point, unit length.
    float strength = 1.0f; ///< Fades with the remaining life.
    float sourceStrength = 1.0f;
    float lifetime = 3.0f; ///< Seconds left.
    float sourceLifeTime = 3.0f;
    float lifePercentage = 1.0f;
};

/// What a shot ran into.
struct HitData {
    Ref<Collider> collider;
    bool result = false;
    Ref<SceneObject> gameObject;
    Vec3 direction = axis::up; ///< The surface normal.
    Vec3 position;
    float distance = std::numeric_limits<float>::infinity();
};

/// The logic that a pooled object is given when it is fired.
class IProjectile {
public:
    virtual void Initialize(const ProjectileData& aProjectileData) = 0;

protected:
    ~IProjectile() = default;
};

} // namespace vorrel
