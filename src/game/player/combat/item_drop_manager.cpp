/*
 * DropItem_Random may place a chest, and DropNewWeapon later chooses what a chest gives: a rare
 * weapon when isEquipPro is set, otherwise a key or an ordinary item. Both choices end in Drop,
 * which finds the prefab in the player's equipment table. The rare weapons already given are read
 * from the save on the first frame and written back whenever one is added.
 */
#include "game/player/combat/item_drop_manager.h"

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/storage/user_data.h"
#include "game/audio/sound_manager.h"
#include "game/core/save_key_utility.h"
#include "game/player/equipment/vequip_checker.h"
#include "game/player/vorrel_manager.h"

#include <nlohmann/json.hpp>

namespace vorrel {
namespace {

constexpr int rareTries = 50;
constexpr Vec3 aboveChest{0.0f, 1.0f, 0.0f};

// A missing save or one that is not an array gives an empty list, and entries that are not
// integers are skipped.
std::vector<VEquipType> LoadUnlocked()
{
    std::vector<VEquipType> types;
    const nlohmann::json* saved = SaveStore().FindJson(SaveKeyUtility::UnlockedItemIndex);
    if (saved && saved->is_array()) {
        for (const nlohmann::json& entry : *saved) {
            if (entry.is_number_integer())
                types.push_back(VEquipType(entry.get<int>()));
        }
    }
    return types;
}

// The enum's numbers are the save format, so renumbering VEquipType would change what existing
// saves mean.
void SaveUnlocked(const std::vector<VEquipType>& types)
{
    nlohmann::json list = nlohmann::json::array();
    for (VEquipType type : types)
        list.push_back(int(type));
    SaveStore().SaveJson(SaveKeyUtility::UnlockedItemIndex, list);
}

// The list must not be empty; both callers check that first.
template <class List>
auto Pick(const List& list)
{
    return list[std::size_t(Random().Range(0, int(list.size())))];
}

} // namespace

void ItemDropManager::OnFirstFrame()
{
    UnlockedItemIndex = LoadUnlocked();
}

void ItemDropManager::DropItem_Random(const Vec3& pos)
{
    // The upper bound is left out, so k is 0, 1 or 2.
    const int k = Random().Range(0, 3);
    Log("宝箱key k : {}", k);
    if (k < 2)
        DropTreasure(pos);
}

SceneObject* ItemDropManager::DropTreasure(const Vec3& pos)
{
    if (!treasure)
        return nullptr;
    SceneObject& chest = Instantiate(treasure, {.position = pos});
    chest.LookAt(VorrelManager::VPosition());
    const Vec3 angles = chest.EulerAngles();
    // LookAt also tips the chest when the player stands higher or lower, so just the yaw is kept.
    chest.SetEulerAngles({0.0f, angles.y, 0.0f});
    return &chest;
}

void ItemDropManager::DropNewWeapon(const Vec3& pos)
{
    SoundManager::PlaySound(SoundIndex::Unlock);
    // Reading the flag also clears it, so one setting pays for one chest, even if DropRare ends up
    // giving a key.
    if (std::exchange(isEquipPro, false))
        return DropRare(pos);

    const int k = Random().Range(0, 4);
    Log("鍵key k : {}", k);
    if (k == 0) {
        Drop(VEquipType::Key, pos);
        return;
    }
    // Without ordinary items, the three rolls in four that are not a key give nothing.
    if (DropEquipList.empty())
        return;
    const VEquipType content = Pick(DropEquipList);
    Log("222 : {}", EnumName(content));
    Drop(content, pos);
}

void ItemDropManager::DropRare(const Vec3& pos)
{
    // An empty rare list has nothing to give but the key.
    if (DropEquipProList.empty() || UnlockedItemIndex.size() >= DropEquipProList.size()) {
        Log("高级武器は全て解放されています");
        Drop(VEquipType::Key, pos);
        return;
    }
    VEquipType content = VEquipType::Other;
    // Draws at random until a weapon not yet given turns up. With nine of ten given, a draw misses
    // nine times in ten, and all 50 miss about once in 200.
    for (int attempt = 0; attempt < rareTries; ++attempt) {
        content = Pick(DropEquipProList);
        Log("111 : {}", EnumName(content));
        if (std::ranges::count(UnlockedItemIndex, content) > 0)
            continue;
        Log("333 : {}", EnumName(content));
        // A key is not recorded, so it can be drawn again and does not add to the unlocked count.
        if (content != VEquipType::Key) {
            Log("444 : {}", EnumName(content));
            UnlockedItemIndex.push_back(content);
            SaveUnlocked(UnlockedItemIndex);
        }
        Drop(content, pos);
        return;
    }
    LogWarning("なにか問題発生");
    // Every try met a weapon already given, so the last one drawn is given again, without another
    // save.
    Drop(content, pos);
}

SceneObject* ItemDropManager::Drop(VEquipType eType, const Vec3& pos)
{
    const VorrelManager* hub = VorrelManager::Instance();
    if (!hub || !hub->VEquipCheckerScript)
        return nullptr;
    const auto& table = hub->VEquipCheckerScript->VEquipments;
    const auto found = table.find(eType);
    if (found == table.end() || !found->second.Prefab)
        return nullptr;
    return &Instantiate(found->second.Prefab, {.position = pos + aboveChest});
}

void ItemDropManager::DropKatana(const Vec3& pos)
{
    if (prefab_katana)
        Instantiate(prefab_katana, {.position = pos});
}

void ItemDropManager::DropLightSaber(const Vec3& pos)
{
    if (prefab_lightSaber)
        Instantiate(prefab_lightSaber, {.position = pos});
}

// False without an instance; with one, an empty rare list counts as all unlocked.
bool ItemDropManager::IsUnlockedAll()
{
    const ItemDropManager* drops = Instance();
    return drops && drops->UnlockedItemIndex.size() >= drops->DropEquipProList.size();
}

} // namespace vorrel
