/*
 * Keeps the ordered list of worn items and carries them through pick-up, use, removal and saving.
 * Trigger callbacks note one pending pick-up; pressing the mount button takes it, and holding the
 * button removes the item put on last. Attack goes to every worn item, and isUsing remembers it
 * for items put on meanwhile. Changes to the list end in AntlersCheck, which shows the antlers
 * only while no gun is worn. SaveEquip stores the list, and the first frame puts it back on.
 */
#include "game/player/equipment/vequip_checker.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/storage/user_data.h"

#include "engine/time/clock.h"
#include "game/audio/sound_manager.h"
#include "game/core/constant_scriptable.h"
#include "game/core/save_key_utility.h"
#include "game/mechanisms/switches/key_manager.h"
#include "game/player/equipment/vequip_boots.h"
#include "game/player/equipment/vequip_changer.h"
#include "game/player/equipment/vequip_gun.h"
#include "game/player/vorrel_manager.h"
#include "game/ui/touch/touch_button_manager.h"
#include "game/ui/ui_manager.h"
#include "game/world/cutscenes/city_timeline_manager.h"
#include "game/world/era_manager.h"
#include <nlohmann/json.hpp>

namespace vorrel {
namespace {

constexpr const char* shotState = "shot";

// A missing record or one that is not an array gives an empty list, and entries that are not
// integers are skipped. Integers are cast without a range check, so the caller must look each type
// up, as OnFirstFrame does.
std::vector<VEquipType> LoadWornList()
{
    std::vector<VEquipType> types;
    const nlohmann::json* saved = SaveStore().FindJson(SaveKeyUtility::EquipedItemIndex);
    if (!saved || !saved->is_array())
        return types;
    for (const nlohmann::json& entry : *saved) {
        if (entry.is_number_integer())
            types.push_back(VEquipType(entry.get<int>()));
    }
    return types;
}

// Types are stored by number, so renumbering VEquipType would change what existing saves mean.
nlohmann::json ToJson(const std::vector<VEquipType>& types)
{
    nlohmann::json list = nlohmann::json::array();
    for (VEquipType type : types)
        list.push_back(int(type));
    return list;
}

/// Where a dropped item comes to rest, so that its pick-up does not hang in the air.
Vec3 GroundBelow(const Vec3& point)
{
    // With no floor within this distance the point itself is returned, and the drop stays at the
    // height where it was worn.
    constexpr float deepest = 20.0f;
    const auto floor = physics::Raycast({point, axis::down}, deepest, {Layer::Default | Layer::Ground});
    return floor ? floor->point : point;
}

void MoveUnder(const Ref<SceneObject>& mount, const Ref<SceneObject>& place)
{
    if (mount && place)
        mount->SetParent(place.Get());
}

} // namespace

// Null both for a type without an entry and for an entry whose Equipment is unset, so callers must
// test the result.
VEquipment* VEquipChecker::Item(VEquipType type) const
{
    const auto found = VEquipments.find(type);
    return found == VEquipments.end() ? nullptr : found->second.Equipment.Get();
}

bool VEquipChecker::CanEquip() const
{
    return currentVEquipChanger && VorrelManager::StateIsNormalOrHuman();
}

bool VEquipChecker::CanUnquip() const
{
    return IsEquiped() && VorrelManager::StateIsNormalOrHuman();
}

void VEquipChecker::OnFirstFrame()
{
    for (VEquipType type : LoadWornList()) {
        VEquipment* item = Item(type);
        // A list saved by another version of the game may name what this player does not carry.
        if (!item || std::ranges::count(CurrentEquipTypes, type) > 0)
            continue;
        // Called directly, not through Equip, so loading triggers neither the equip sound nor the
        // gun cutscene.
        item->OnEquip();
        CurrentEquipTypes.push_back(type);
    }
    AntlersCheck();
}

void VEquipChecker::OnTriggerStay(Collider& other)
{
    // The first pick-up touched stays pending until it is left, taken or destroyed. A later stay
    // callback then finds a neighbour that is still overlapped, which an enter callback would
    // miss.
    if (currentVEquipChanger || other.Object().tag != ConstantScriptable::Tag_Equip)
        return;
    if (auto* changer = other.Object().Get<VEquipChanger>())
        currentVEquipChanger = *changer;
}

void VEquipChecker::OnTriggerExit(Collider& other)
{
    if (!currentVEquipChanger || other.Object().tag != ConstantScriptable::Tag_Equip)
        return;
    // Leaving an overlapping neighbour must not clear the pending one.
    if (other.Object().GetInParents<VEquipChanger>() == currentVEquipChanger.Get())
        currentVEquipChanger = nullptr;
}

void VEquipChecker::UpdateMe()
{
    // A pick-up destroyed by something else is no longer pending.
    if (currentVEquipChanger && currentVEquipChanger->Object().IsDoomed())
        currentVEquipChanger = nullptr;
    if (TouchButtonManager* touch = TouchButtonManager::Instance())
        touch->ButtonSetActive_Action(CanEquip(), TouchButtonManager::Gun);
}

bool VEquipChecker::GetButtonDown_Mount()
{
    pressedTime = 0.0f;
    ShowUnequipTimer(0.0f);
    return CanEquip() && Equip();
}

bool VEquipChecker::Equip()
{
    if (!currentVEquipChanger)
        return false;
    VEquipChanger& changer = *currentVEquipChanger;
    SceneObject& pickUp = changer.Object().Parent() ? *changer.Object().Parent() : changer.Object();
    const VEquipType type = changer.EquipType;

    // A key goes to KeyManager and never enters the worn list.
    if (type == VEquipType::Key) {
        pickUp.DestroyLater();
        currentVEquipChanger = nullptr;
        KeyManager::GetKey(1);
        SoundManager::PlaySound(SoundIndex::KeyGet);
        return true;
    }

    VEquipment* item = Item(type);
    // The pick-up stays in the world, still pending, when there is no matching item.
    if (!item)
        return false;
    item->OnEquip();
    // The attack is already held, so its start call has passed; without this the new item would
    // idle until the next press.
    if (isUsing)
        item->Use_Start();

    // Erasing and then appending keeps the list free of duplicates and makes this item the first
    // to come off: with A and B worn, picking up A gives B, A. Erasing nothing means that the type
    // was not worn before, and only then may the cutscene play.
    if (std::erase(CurrentEquipTypes, type) == 0)
        GunTimelineCheck(type);
    CurrentEquipTypes.push_back(type);

    pickUp.DestroyLater();
    currentVEquipChanger = nullptr;
    SoundManager::PlaySound(SoundIndex::Equip);
    AntlersCheck();
    return true;
}

void VEquipChecker::GunTimelineCheck(VEquipType eType)
{
    if (eType != VEquipType::DesertEagle || EraManager::CurrentEra() != EraType::Normal || !VorrelManager::Instance())
        return;
    if (CityTimelineManager* cutscenes = CityTimelineManager::Instance())
        cutscenes->PlayTimeline(PlayableType::Gun);
}

void VEquipChecker::GetButton_Mount()
{
    pressedTime += Time().Delta();
    ShowUnequipTimer(pressedTime / unequipTime);
    // The count restarts after each removal, so holding on strips the items one by one: with
    // unequipTime at 2, five seconds take off two.
    if (pressedTime / unequipTime >= 1.0f) {
        pressedTime = 0.0f;
        Unequip();
    }
}

void VEquipChecker::GetButtonUp_Mount()
{
    pressedTime = 0.0f;
    ShowUnequipTimer(0.0f);
}

bool VEquipChecker::Unequip()
{
    if (CurrentEquipTypes.empty())
        return false;
    const VEquipType type = CurrentEquipTypes.back();
    // The type leaves the list even if no item is found for it.
    CurrentEquipTypes.pop_back();
    const auto found = VEquipments.find(type);
    if (found != VEquipments.end() && found->second.Equipment) {
        VEquipment& item = *found->second.Equipment;
        // Or it would go on firing when it is picked up again with the button up.
        if (item.IsUsing)
            item.Use_Finish();
        // Read before OnUnequip, so that the pick-up lands below the place where the item was
        // worn.
        const Vec3 where = GroundBelow(item.Object().Position());
        item.OnUnequip();
        if (found->second.Prefab)
            Instantiate(found->second.Prefab, {.position = where});
    }
    SoundManager::PlaySound(SoundIndex::Unequip);
    AntlersCheck();
    return true;
}

bool VEquipChecker::GetButtonDown_Attack()
{
    if (CurrentEquipTypes.empty())
        return false;
    isUsing = true;
    for (VEquipType type : CurrentEquipTypes) {
        if (VEquipment* item = Item(type))
            item->Use_Start();
    }
    // True only with a gun among the worn items, although the others were started as well.
    return IsGunWorn();
}

void VEquipChecker::GetButtonUp_Attack()
{
    isUsing = false;
    for (VEquipType type : CurrentEquipTypes) {
        if (VEquipment* item = Item(type))
            item->Use_Finish();
    }
}

bool VEquipChecker::IsGunWorn() const
{
    // Whatever derives from VEquip_Gun counts, so the fire breathers hide the antlers too. A type
    // without an item yields null, which the cast passes on.
    return std::ranges::any_of(
        CurrentEquipTypes, [this](VEquipType type) { return dynamic_cast<const VEquip_Gun*>(Item(type)) != nullptr; });
}

void VEquipChecker::Fire()
{
    if (gunAnimator)
        gunAnimator->Play(shotState);
}

void VEquipChecker::Fire_Spine()
{
    if (gunAnimator_Spine)
        gunAnimator_Spine->Play(shotState);
}

// Moves both mounts to the places for the new body; a missing human or riding place falls back to
// the normal one.
void VEquipChecker::StateChanged(VSTATE vSTATE)
{
    switch (vSTATE) {
    case VSTATE::Human:
        MoveUnder(EquipParent, Head_Human ? Head_Human : Head_Normal);
        MoveUnder(EquipParent_Spine, Spine_Human ? Spine_Human : Spine_Normal);
        break;
    case VSTATE::Ride:
        MoveUnder(EquipParent, Head_Ride ? Head_Ride : Head_Normal);
        MoveUnder(EquipParent_Spine, Spine_Ride ? Spine_Ride : Spine_Normal);
        break;
    default:
        MoveUnder(EquipParent, Head_Normal);
        MoveUnder(EquipParent_Spine, Spine_Normal);
        break;
    }
    // Must follow the moves, as it resets the mounts' local poses against their new parents.
    EquipParentSetup();
    if (boots)
        boots->StateChanged(vSTATE);
}

void VEquipChecker::EquipParentSetup()
{
    // Asks VorrelManager and not StateChanged's argument, so the manager must already hold the new
    // state. Riding hides both mounts with all that hangs on them.
    const bool isRiding = VorrelManager::StateEquals(VSTATE::Ride);
    for (const Ref<SceneObject>& mount : {EquipParent, EquipParent_Spine}) {
        if (!mount)
            continue;
        mount->SetActive(!isRiding);
        mount->SetLocalPose({}, {});
    }
    AntlersCheck();
}

void VEquipChecker::AntlersCheck()
{
    if (AntlersParent)
        AntlersParent->SetActive(!IsGunWorn());
}

void VEquipChecker::SaveEquip()
{
    // The order of wearing is kept, so after loading Unequip still starts with the latest item.
    SaveStore().SaveJson(SaveKeyUtility::EquipedItemIndex, ToJson(CurrentEquipTypes));
    SaveStore().SaveJson(SaveKeyUtility::UnlockedItemIndex, ToJson(CurrentEquipTypes));
}

bool VEquipChecker::IsSavedEquipedItemIndex()
{
    // Tests the stored list, not what is worn now.
    return !LoadWornList().empty();
}

void VEquipChecker::ShowUnequipTimer(float fill) const
{
    if (const UIManager* hud = UIManager::Instance(); hud && hud->UnequipTimer)
        hud->UnequipTimer->fillAmount = std::clamp(fill, 0.0f, 1.0f);
}

} // namespace vorrel
