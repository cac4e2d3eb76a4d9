#pragma once

#include "engine/particles/particle_system.h"
#include "game/player/equipment/vequip_gun.h"

namespace vorrel {

/// A dragon costume piece that opens its jaw and breathes fire while the attack is held. The fire's volume in its
/// template does the damage; the gun rhythm never fires.
class VEquip_China : public VEquip_Gun {
public:
    Ref<ParticleSystem> fire;
    Ref<SceneObject> FireCollider;
    Ref<SceneObject> jaw;
    Vec3 jawZ1;             ///< Closed, as local Euler angles.
    Vec3 jawZ2;             ///< Open.
    float jawSpeed = 0.15f; ///< Seconds to open or close.

    void OnEquip() override;
    void OnUnequip() override;
    void Use_Start() override;
    void Use_Finish() override;
    void FixedUpdateMe() override {}

private:
    void FireEnd();
};

class VEquip_China_Head : public VEquip_China {};
class VEquip_China_Hip : public VEquip_China {};

} // namespace vorrel
