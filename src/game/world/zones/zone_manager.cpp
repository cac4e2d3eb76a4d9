/*
 * Keeps the zone that the player stands in and turns the Mount action into what it offers: a side
 * game, a panel, the bread change or a trip to the boss deer. A side game is a scene of its own,
 * so the zone is saved on leaving and read back in the first frame, which puts the player at that
 * zone's start point. The static calls work through the single instance and settle for Other or
 * false without one.
 */
#include "game/world/zones/zone_manager.h"

#include "engine/storage/user_data.h"
#include "game/core/save_key_utility.h"
#include "game/core/scene_changer.h"
#include "game/mechanisms/switches/key_manager.h"
#include "game/player/equipment/vequip_checker.h"
#include "game/player/vbread.h"
#include "game/player/vorrel_manager.h"
#include "game/ui/ui_manager.h"
#include "game/world/enemy_editor_manager.h"
#include "game/world/era_manager.h"

namespace vorrel {
namespace {

bool OpenEnemyEditor()
{
    EnemyEditorManager* editor = EnemyEditorManager::Instance();
    if (!editor || !SaveKeyUtility::IsReachedLV_B())
        return false;
    editor->PanelOpen();
    return true;
}

bool BecomeBread()
{
    const VorrelManager* player = VorrelManager::Instance();
    return player && player->VBreadScript && player->VBreadScript->BreadChangeStart();
}

bool GoToBossDeer()
{
    EraManager* eras = EraManager::Instance();
    if (!eras || EraManager::IsTravering())
        return false;
    eras->GoToBossDeer();
    return true;
}

bool OpenShowingRoomPanel(ZoneType room)
{
    KeyManager* keys = KeyManager::Instance();
    if (!keys)
        return false;
    keys->PanelOpen(room);
    return true;
}

} // namespace

void ZoneManager::OnFirstFrame()
{
    const ZoneType zone = SaveStore().Load(SaveKeyUtility::CurrentZoneType, ZoneType::Other);
    // Cleared once read, so that a later start of the scene uses the entry of Other and not a
    // stale zone.
    SaveStore().Save(SaveKeyUtility::CurrentZoneType, ZoneType::Other);
    DeerPositionSet(zone);

    const Zones* zones = Object().Get<Zones>();
    if (zones && zones->CanUse_EnemyEditor && SaveKeyUtility::IsReachedLV_B())
        zones->CanUse_EnemyEditor->SetActive(true);
}

ZoneType ZoneManager::CurrentZoneType()
{
    return Instance() ? Instance()->currentZoneType : ZoneType::Other;
}

void ZoneManager::SetCurrentZoneType(ZoneType zone)
{
    // The exchange stores the new zone and yields the old one, so setting the same zone again does
    // not touch the HUD.
    if (!Instance() || std::exchange(Instance()->currentZoneType, zone) == zone)
        return;
    if (UIManager* hud = UIManager::Instance())
        hud->ZoneButtonActive(zone != ZoneType::Other, zone);
}

bool ZoneManager::LoadZoneScnene()
{
    switch (CurrentZoneType()) {
    case ZoneType::Othello:
    case ZoneType::AnimalPuzzle:
        // There is an instance here: without one the current zone would be Other, which ends in
        // the default case.
        return Instance()->EnterSideGame();
    case ZoneType::EnemyEditor:
        return OpenEnemyEditor();
    case ZoneType::Bread:
        return BecomeBread();
    case ZoneType::BossDeer:
        return GoToBossDeer();
    case ZoneType::ShowingFlight:
    case ZoneType::ShowingBoots:
    case ZoneType::ShowingLA:
    case ZoneType::ShowingFish:
        return OpenShowingRoomPanel(CurrentZoneType());
    // BossDog and TimeTravel land here along with Other: Mount does nothing for them.
    default:
        return false;
    }
}

bool ZoneManager::EnterSideGame()
{
    // Looked up first, so that a zone without an entry fails before anything is saved.
    const ZoneInfo* info = InfoOf(currentZoneType);
    if (!info)
        return false;
    if (const VorrelManager* player = VorrelManager::Instance(); player && player->VEquipCheckerScript)
        player->VEquipCheckerScript->SaveEquip();
    SaveStore().Save(SaveKeyUtility::CurrentZoneType, currentZoneType);
    SceneChanger::Load(info->SceneName);
    return true;
}

void ZoneManager::DeerPositionSet(ZoneType zone)
{
    // Without an entry or a start point it only logs, and the player stays where the scene put it.
    const ZoneInfo* info = InfoOf(zone);
    if (!info || !info->SpawnTransform)
        Log("そんなzoneはない");
    else if (VorrelManager* player = VorrelManager::Instance())
        player->Object().SetPosition(info->SpawnTransform->Position());
}

const ZoneInfo* ZoneManager::InfoOf(ZoneType zone) const
{
    // The pointer leads into the map of the Zones component, so it is good only as long as that
    // entry is.
    const Zones* zones = Object().Get<Zones>();
    return zones && zones->ZoneInfos.contains(zone) ? &zones->ZoneInfos.at(zone) : nullptr;
}

} // namespace vorrel
