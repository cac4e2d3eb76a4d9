#pragma once

#include "engine/physics/rigidbody.h"
#include "game/core/update_from_ex.h"
#include "game/player/combat/projectile_data.h"

namespace vorrel {

/// A thrown bomb: launched on an arc toward the point `maxRange` ahead of the camera, it bursts into sphere damage
/// when its fuse runs out or its contact ray meets something.
class Grenade : public UpdateFromEx, public IProjectile {
public:
    ProjectileData projectileData;
    LayerMask layerMask = ProjectileManagerMask(); ///< What the contact ray meets.
    float lifeTime = 3.0f;                         ///< Seconds of fuse.
    float maxRange = 35.0f;                        ///< Metres ahead of the camera that it is thrown toward.
    Ref<Rigidbody> rigidbody;

    void Initialize(const ProjectileData& aProjectileData) override;
    void Destroy();
    void UpdateMe() override;

protected:
    /// Takes the body, aims and gives the launch speed; the arc's height and the speed are the kind's own.
    void Launch(const ProjectileData& aProjectileData, bool isLobbed);

private:
    static LayerMask ProjectileManagerMask();
    void Explode();
};

/// The grenade launcher's shell: the same aim, a flatter and faster flight.
class GLA01 : public Grenade {
public:
    void Initialize(const ProjectileData& aProjectileData) override;
};

} // namespace vorrel
