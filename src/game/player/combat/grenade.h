#pragma once

#include "engine/physics/rigidbody.h"
#include "game/core/update_from_ex.h"
#include "game/player/combat/projectile_data.h"

namespace vorrel {

/// A thrown bomb: launched on an arc that falls onto the shot's aim point, it bursts into sphere damage when it
/// touches something that its shot may hit (an enemy, a destructible, the ground) or when its fuse runs out.
class Grenade : public UpdateFromEx, public IProjectile {
public:
    ProjectileData projectileData;
    LayerMask layerMask;   ///< What sets it off on touch: the shot's hit layers, and ledges, which are walls too.
    float lifeTime = 3.0f; ///< Seconds of fuse.
    Ref<Rigidbody> rigidbody;

    void Initialize(const ProjectileData& aProjectileData) override;
    void Destroy();
    void UpdateMe() override;

    /// The launch velocity, at `speed` in m/s, of an arc from `from` that falls onto `to`; the flatter of the two arcs
    /// that do. `speed` must be at least `LeastSpeed`.
    static Vec3 ArcVelocity(const Vec3& from, const Vec3& to, float speed);

    /// The least launch speed, in m/s, that reaches from one point to the other.
    static float LeastSpeed(const Vec3& from, const Vec3& to);

protected:
    /// Takes the body, aims and gives the launch speed; a lobbed bomb flies slower and higher than a shell.
    void Launch(const ProjectileData& aProjectileData, bool isLobbed);
    void OnCollisionEnter(const Collision& collision) override;

private:
    bool IsSetOffBy(const Collider& collider) const;
    void Explode();
};

/// The grenade launcher's shell: the same aim, a flatter and faster flight.
class GLA01 : public Grenade {
public:
    void Initialize(const ProjectileData& aProjectileData) override;
};

} // namespace vorrel
