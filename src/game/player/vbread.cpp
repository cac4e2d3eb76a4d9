/*
 * Turns the deer into a loaf and back, with DeerIsBread as the one flag that other code reads
 * through IsPlayerBread. BreadChangeStart and BreadChangeFinish guard the two directions and share
 * BreadChange, which swaps the skin and has the equipment checked again. SetState has to be called
 * anew for each change of state, or the loaf stays on the old mount.
 */
#include "game/player/vbread.h"

#include "game/audio/sound_manager.h"
#include "game/player/equipment/vequip_checker.h"
#include "game/player/vmesh.h"
#include "game/player/vorrel_manager.h"
#include "game/ui/touch/touch_button_manager.h"
#include "game/world/cutscenes/city_timeline_manager.h"
#include "game/world/zones/zone_manager.h"

namespace vorrel {

bool VBread::IsPlayerBread()
{
    const VorrelManager* hub = VorrelManager::Instance();
    return hub && hub->VBreadScript && hub->VBreadScript->DeerIsBread;
}

bool VBread::BreadChangeStart()
{
    if (DeerIsBread)
        return false;
    BreadChange(true);
    if (CityTimelineManager* cutscenes = CityTimelineManager::Instance())
        cutscenes->PlayTimeline(PlayableType::Bread);
    ZoneManager::SetCurrentZoneType(ZoneType::Other);
    return true;
}

void VBread::BreadChange(bool active)
{
    // Set ahead of the early return, so the flag changes even when there is no player hub.
    DeerIsBread = active;
    const VorrelManager* hub = VorrelManager::Instance();
    if (!hub)
        return;
    if (VMesh* skins = hub->VMeshScript.Get(); skins && active) {
        // Puts the loaf on the current state's mount before the skin changes to it.
        SetState(VorrelManager::CurrentSTATEValue());
        skins->SkinChangeBread();
    } else if (skins) {
        skins->SkinChangeDeer();
    }
    // What is worn hides or shows with the new look.
    if (hub->VEquipCheckerScript)
        hub->VEquipCheckerScript->StateChanged(VorrelManager::CurrentSTATEValue());
}

void VBread::BreadChangeFinish()
{
    if (!DeerIsBread || !VorrelManager::StateIsNormalOrHuman())
        return;
    SoundManager::PlaySound(SoundIndex::Unequip);
    BreadChange(false);
}

void VBread::UpdateMe()
{
    if (TouchButtonManager* touch = TouchButtonManager::Instance())
        touch->ButtonSetActive_Neck_Bread(DeerIsBread);
}

void VBread::SetState(VSTATE state)
{
    const VorrelManager* hub = VorrelManager::Instance();
    const auto mount = BreadPositions.find(state);
    // A missing or null mount leaves the chains' targets alone too, not just the loaf's place.
    if (!hub || !hub->VMeshScript || !hub->VMeshScript->BreadSMR || mount == BreadPositions.end() || !mount->second)
        return;

    SceneObject& loaf = hub->VMeshScript->BreadSMR->Object();
    loaf.SetParent(mount->second.Get());
    // Drops the offset from the previous parent, so the loaf sits exactly on the new mount.
    loaf.SetLocalPose({}, {});
    for (const BreadInfo& chain : BreadInfos) {
        if (!chain.ChainSolver)
            continue;
        // States other than Human and Ride share the normal target.
        chain.ChainSolver->target = state == VSTATE::Human  ? chain.Target_Human
                                    : state == VSTATE::Ride ? chain.Target_Ride
                                                            : chain.Target_Normal;
    }
}

} // namespace vorrel
