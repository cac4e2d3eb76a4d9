#include "game/player/equipment/vequip_juke.h"

#include "game/audio/bgm_manager.h"
#include "game/player/vorrel_manager.h"

namespace vorrel {

void VEquip_Juke::OnEquip()
{
    VEquipment::OnEquip();
    BGMManager::PlayJuke();
}

void VEquip_Juke::OnUnequip()
{
    // Hidden at the start, it has no music of its own to stop.
    const bool wasPlaying = IsEquipped;
    VEquipment::OnUnequip();
    if (wasPlaying)
        BGMManager::StopJuke();
}

void VEquip_Juke::UpdateMe()
{
    const bool isHuman = VorrelManager::StateEquals(VSTATE::Human);
    if (isHuman == isPosiHuman || !juke)
        return;
    const Ref<SceneObject>& place = isHuman ? jPosi_Human : jPosi_Normal;
    if (place)
        juke->SetPose(place->Position(), place->Rotation());
    isPosiHuman = isHuman;
}

} // namespace vorrel
