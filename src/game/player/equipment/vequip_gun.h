#pragma once

#include "engine/particles/particle_system.h"
#include "game/player/combat/effect_data.h"
#include "game/player/combat/v_attack_type.h"
#include "game/player/equipment/vequipment.h"

namespace vorrel {

class RayController;
class VEquipChecker;

/// A worn gun: while the attack is held it fires at its row's interval from its barrels, in turn, toward the point
/// that the neck aims at.
class VEquip_Gun : public VEquipment {
public:
    vorrel::VAttackType VAttackType = vorrel::VAttackType::Other; ///< The damage of its projectiles.
    GunType gunType = GunType::Other;
    std::vector<Ref<SceneObject>> FireFXParent;  ///< The barrels' muzzles.
    std::vector<Ref<SceneObject>> ShellFXParent; ///< Where shells fly out, one per barrel.

    std::vector<Ref<ParticleSystem>> FireFXList;
    std::vector<Ref<ParticleSystem>> ShellFXList;

    void OnEquip() override;

    /// One shot toward the aim.
    virtual void Fire();

    /// The shot's flash, shell, sound, shake and recoil; gives the point that the shot starts from.
    Vec3 FireFXOnly();
    void DeerBlowOff();

    /// The neck's stick point, or the far end of its line of sight.
    Vec3 AimPoint() const;

    /// Where the crosshair lies: the neck's stick point, or else the first thing, the ground too, on the line of sight.
    /// Shells that fall on their way are aimed here, since a point beyond the ground would carry them past it.
    Vec3 CrosshairPoint() const;

    void FixedUpdateMe() override;

protected:
    /// Makes the muzzle and shell effects under the barrels, once.
    void SetUpGun();

    Effect_Gun effect_Gun;
    int currentGunIndex = 0;
    float lastFiredTime = 0.0f;
    Ref<RayController> RayCTRL;
    Ref<VEquipChecker> vEquipChecker;
};

} // namespace vorrel
