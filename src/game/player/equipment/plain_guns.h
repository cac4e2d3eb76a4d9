#pragma once

#include "game/player/equipment/vequip_gun.h"

namespace vorrel {

// Guns that need nothing beyond their rows and barrels.
class VEquip_AK47 : public VEquip_Gun {};
class VEquip_DesertEagle : public VEquip_Gun {};
class VEquip_GLA01 : public VEquip_Gun {};
class VEquip_MiniGun : public VEquip_Gun {};
class VEquip_Remington : public VEquip_Gun {};
class VEquip_Rpg : public VEquip_Gun {};

/// A gatling: the barrels turn a little with every shot.
class VEquip_GAT01 : public VEquip_Gun {
public:
    Ref<SceneObject> Barrel_R, Barrel_L;
    Vec3 rotate{0.0f, 0.0f, 30.0f}; ///< Degrees per shot about the barrels' own axes.

    void Fire() override;
};

/// A shotgun: one shot from the muzzle, then `bulletCount` pellets whose aim wanders by up to `random` per axis each.
class VEquip_SG01 : public VEquip_Gun {
public:
    int bulletCount = 5;
    float random = 5.0f; ///< Metres.

    void Fire() override;
};

/// A lightning gun with a second part on the back.
class VEquip_EG01 : public VEquip_Gun {
public:
    Ref<SceneObject> spineEG;

    void OnEquip() override;
    void OnUnequip() override;
};

/// Throws a bolt of lightning at the aim for as long as the attack is held; the bolt carries the damage.
class VEquip_FT01 : public VEquip_Gun {
public:
    Ref<SceneObject> lightningEnd;        ///< Where the bolt ends.
    Ref<SceneObject> EndOriginalPosition; ///< Where it ends when the neck aims at nothing.
    Ref<SceneObject> lightning;

    void OnUnequip() override;
    void Use_Start() override;
    void Use_Finish() override;
    void Fire() override {}
    void UpdateMe() override;

private:
    void ShowBolt(bool isShown);
};

} // namespace vorrel
