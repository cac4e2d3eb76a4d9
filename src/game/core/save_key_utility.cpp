/*
 * Handles the saved values that need more than a plain load or save. The getter and setter for
 * level B both take their key from LevelBKey, so within one era they use the same record.
 * ResetWhenQuit writes fixed starting values and then empties the item lists.
 */
#include "game/core/save_key_utility.h"

#include "engine/platform/device.h"
#include "engine/storage/stored_records.h"
#include "engine/storage/user_data.h"
#include "game/world/era_manager.h"
#include "game/world/zone_type.h"

namespace vorrel {
namespace {

/// Null in an era that keeps no such flag.
const char* LevelBKey()
{
    switch (EraManager::CurrentEra()) {
    case EraType::Normal:
        return SaveKeyUtility::ReachedLV_B;
    case EraType::Future:
        return SaveKeyUtility::ReachedLV_B_Future;
    default:
        return nullptr;
    }
}

} // namespace

bool SaveKeyUtility::IsNotPhone()
{
    return !Device().isPhone;
}

void SaveKeyUtility::ResetWhenQuit()
{
    SaveStore().Save(CurrentZoneType, ZoneType::Other);
    SaveStore().Save(SpaceLoseCount, 1);
    SaveStore().Save(FutureDeerLoseCount, 1);
    ForgetEquipment();
}

void SaveKeyUtility::ForgetEquipment()
{
    SaveStore().SaveJson(EquipedItemIndex, nlohmann::json::array());
    SaveStore().SaveJson(UnlockedItemIndex, nlohmann::json::array());
}

bool SaveKeyUtility::IsReachedLV_B()
{
    const char* key = LevelBKey();
    // Without a key the store is not touched. With one, the flag counts as false until it has been
    // saved.
    return key && SaveStore().Load(key, false);
}

void SaveKeyUtility::SetIsReachedLV_B(bool isReached)
{
    // In an era without a key, setting the flag does nothing.
    if (const char* key = LevelBKey())
        SaveStore().Save(key, isReached);
}

} // namespace vorrel
