#pragma once

#include "game/player/equipment/vequipment.h"

namespace vorrel {

/// A jukebox on the back: while worn, its own music plays. It moves to the human's back when the player turns human.
class VEquip_Juke : public VEquipment {
public:
    Ref<SceneObject> juke;
    Ref<SceneObject> jPosi_Normal, jPosi_Human;

    void OnEquip() override;
    void OnUnequip() override;
    void UpdateMe() override;

private:
    bool isPosiHuman = false;
};

} // namespace vorrel
