#pragma once

#include "game/core/update_from_ex.h"
#include "game/player/combat/projectile_data.h"

namespace vorrel {

/// A straight shot: it flies along its direction, looks a little ahead each frame, and hands what it meets to the
/// damage router. Objects tagged "Wall" are flown through.
class Projectile : public UpdateFromEx, public IProjectile {
public:
    ProjectileData projectileData;
    HitData hitData; ///< The last hit.

    void Initialize(const ProjectileData& aProjectileData) override;
    virtual void InitializeSpecific() {}

    /// Back to its pool, which takes this component off.
    virtual void Destroy();

    void UpdateMe() override;
};

class DefaultBullet : public Projectile {
public:
    void InitializeSpecific() override {}
};

class RabbitGun : public Projectile {};

/// Flies a moment, hangs in the air, then flies on.
class P01 : public Projectile {
public:
    float stopTime = 0.1f; ///< Seconds of flight before it stops.
    float waitTime = 1.0f; ///< Seconds after the shot at which it flies on.

    void Initialize(const ProjectileData& aProjectileData) override;
    void UpdateMe() override;

private:
    float firedTime = 0.0f;
};

} // namespace vorrel
