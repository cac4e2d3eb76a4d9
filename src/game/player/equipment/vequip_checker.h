#pragma once

#include "engine/scene/template.h"
#include "game/core/update_from_ex.h"
#include "game/player/equipment/vequip_type.h"
#include "game/player/vstate.h"

#include <map>

namespace vorrel {

class Animator;
class VEquipChanger;
class VEquipment;
class VEquip_Boots;

/// The deer's wardrobe: it notices the pick-up that the player stands in, wears it on Mount, drops the newest item
/// when Mount is held for `unequipTime`, hands the Attack button to every worn item, moves the two mounts to the
/// current body and keeps the worn list across a scene change.
class VEquipChecker : public UpdateFromExSerialized {
public:
    struct VEquipInfo {
        Ref<VEquipment> Equipment; ///< The hidden item inside the player.
        Template Prefab;           ///< The pick-up that dropping the item leaves.
    };

    Ref<SceneObject> EquipParent;       ///< The head mount.
    Ref<SceneObject> EquipParent_Spine; ///< The back mount.
    // Where the mounts go for each body; a missing one leaves the mount on the deer. The loaf's are named by the
    // design; nothing reads them yet.
    Ref<SceneObject> Head_Normal, Head_Human, Head_Ride, Head_Bread;
    Ref<SceneObject> Spine_Normal, Spine_Human, Spine_Ride, Spine_Bread;
    Ref<SceneObject> AntlersParent; ///< Hidden while a gun is worn.
    std::map<VEquipType, VEquipInfo> VEquipments;
    Ref<Animator> gunAnimator;       ///< Recoil of the head's guns: the state "shot".
    Ref<Animator> gunAnimator_Spine; ///< And of the back's.
    Ref<VEquip_Boots> boots;
    float unequipTime = 1.0f; ///< Seconds that Mount must be held to drop an item.

    std::vector<VEquipType> CurrentEquipTypes; ///< Worn items, oldest first.

    VEquipChecker() { order = ApplicationUpdateOrder::VEquipChecker; }

    bool IsEquiped() const { return !CurrentEquipTypes.empty(); }
    bool CanEquip() const;
    /// Named by the design; nothing in the game calls it yet.
    bool CanUnquip() const;

    void StateChanged(VSTATE vSTATE);
    void EquipParentSetup();

    /// True when the press was used.
    bool GetButtonDown_Mount();
    void GetButton_Mount();
    void GetButtonUp_Mount();

    /// True when a gun is worn, so that the deer's own attack is skipped.
    bool GetButtonDown_Attack();
    void GetButtonUp_Attack();

    void Fire();
    void Fire_Spine();
    void AntlersCheck();
    void GunTimelineCheck(VEquipType eType);

    /// Keeps the worn list for the next city scene.
    void SaveEquip();
    static bool IsSavedEquipedItemIndex();

    VEquipment* Item(VEquipType type) const;

    void UpdateMe() override;

protected:
    void OnFirstFrame() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    bool Equip();
    bool Unequip();
    bool IsGunWorn() const;
    void ShowUnequipTimer(float fill) const;

    Ref<VEquipChanger> currentVEquipChanger;
    bool isUsing = false;
    float pressedTime = 0.0f;
};

} // namespace vorrel
