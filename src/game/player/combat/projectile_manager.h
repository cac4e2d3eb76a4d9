#pragma once

#include "game/player/combat/projectile_data.h"
#include "game/player/equipment/gun_type.h"

namespace vorrel {

/// Fires every bullet in the game, the player's and the enemies', from pools made when the player arrives.
class ProjectileManager {
public:
    static constexpr LayerMask hitLayerMask_FromDeer{0x20080001u};  ///< Default, enemy hit boxes, ground.
    static constexpr LayerMask hitLayerMask_FromEnemy{0x20040001u}; ///< Default, the player's hit box, ground.
    static constexpr int projectileLayer = 0;                       ///< Where every fired projectile goes.

    /// Makes the holder and the projectile pools.
    static void Initialize();

    /// A player shot of that attack row from a toward b.
    static void AddProjectile(VAttackType vAttackType, GunType gunType, const Vec3& aPosition, const Vec3& bPosition);

    /// An enemy shot carrying the attack row; a speed of 0 keeps the projectile's own.
    static void AddProjectile(const EnemyAttack& eAttack, GunType gunType, const Vec3& aPosition, const Vec3& bPosition,
                              float speed);

    static void AddProjectile(GunType gunType, ProjectileData projectileData, const Vec3& aPosition,
                              const Vec3& bPosition);

    /// Hands the hit to the damage router; what took no damage still shows the attack's effect.
    static void ProjectileDamage(const ProjectileData& aProjectileData, const HitData& aHitData);

    static HitData RayCastHitToHitData(const RaycastHit& aRayCastHit);

    /// Whether the gun type's projectile is thrown on an arc and falls on its way, rather than flying straight.
    static bool IsBallistic(GunType gunType);

    /// The pool that a gun type fires from.
    static std::string PoolName(GunType gunType);

    static int ProjectileCount() { return projectileCounter; }

private:
    static inline int projectileCounter = 0;
};

} // namespace vorrel
