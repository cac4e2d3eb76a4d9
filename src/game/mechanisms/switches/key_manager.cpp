/*
 * Keeps the saved key count and the locked or opened state of the showing rooms. PanelOpen stops
 * time and remembers the zone, and Unlock without arguments then opens that zone, saves it and
 * takes the price. At the start the saved flags are replayed through Unlock(zone), which only
 * swaps objects and so costs no keys.
 */
#include "game/mechanisms/switches/key_manager.h"

#include "engine/storage/user_data.h"
#include "engine/ui/text.h"
#include "game/audio/sound_manager.h"
#include "game/core/save_key_utility.h"
#include "game/core/time_scale_manager.h"
#include "game/ui/ui_animation.h"
#include "game/world/zones/zone_manager.h"

#include <array>

namespace vorrel {
namespace {

struct RoomKey {
    ZoneType zone;
    const char* key;
};

// Ties each zone to its save flag for both loading and saving; a zone not listed here is not
// remembered.
constexpr std::array rooms{
    RoomKey{ZoneType::ShowingFlight, SaveKeyUtility::KeyFlight},
    RoomKey{ZoneType::ShowingBoots, SaveKeyUtility::KeyBoots},
    RoomKey{ZoneType::ShowingLA, SaveKeyUtility::KeyLA},
    RoomKey{ZoneType::ShowingFish, SaveKeyUtility::KeyFish},
};

int SavedKeys()
{
    return SaveStore().Load(SaveKeyUtility::KeyCount, 0);
}

} // namespace

void KeyManager::OnFirstFrame()
{
    KeyCountUpdate();
    for (const RoomKey& room : rooms) {
        if (SaveStore().Load(room.key, false))
            Unlock(room.zone);
    }
}

void KeyManager::KeyCountUpdate()
{
    if (KeyManager* manager = Instance(); manager && manager->keyCount)
        manager->keyCount->text = std::to_string(SavedKeys());
}

bool KeyManager::IsOpen()
{
    const KeyManager* manager = Instance();
    return manager && manager->ShowingCheckPanel && manager->ShowingCheckPanel->IsActive();
}

void KeyManager::GetKey(int count)
{
    // A pick-up never loses keys: a full count stays full, and so does one saved above the cap.
    const int saved = std::max(SavedKeys(), 0);
    // With mostKeys at 10, 9 saved and 3 found give min(9, 7) + 3 = 10, while 12 saved stay 12.
    // Capping before adding also keeps a huge count from overflowing. Spending stops at zero.
    const int total = count >= 0 ? std::max(saved, std::min(saved, mostKeys - count) + count)
                                 : std::max(saved + count, 0);
    SaveStore().Save(SaveKeyUtility::KeyCount, total);
    KeyCountUpdate();
}

void KeyManager::PanelOpen(ZoneType zone)
{
    TimeScaleManager::ToZero();
    currentZone = zone;
    if (ShowingCheckPanel)
        ShowingCheckPanel->SetActive(true);
    const bool enough = SavedKeys() >= keysPerRoom;
    if (More3)
        More3->SetActive(enough);
    if (Less3)
        Less3->SetActive(!enough);
}

void KeyManager::PanelClose()
{
    TimeScaleManager::ToOne();
    if (ShowingCheckPanel)
        ShowingCheckPanel->SetActive(false);
}

void KeyManager::Unlock()
{
    // Closing comes first, so that time runs again even when the zone has no entry and nothing is
    // unlocked or paid.
    PanelClose();
    if (!ShowingDictionary.contains(currentZone))
        return;
    Unlock(currentZone);
    Save(currentZone);
    // A negative count spends keys, and GetKey also saves the total and refreshes the counter.
    GetKey(-keysPerRoom);
    ZoneManager::SetCurrentZoneType(ZoneType::Other);
    SoundManager::PlaySound(SoundIndex::Unlock);
}

void KeyManager::Unlock(ZoneType zone)
{
    const auto entry = ShowingDictionary.find(zone);
    if (entry == ShowingDictionary.end())
        return;
    if (entry->second.LockedObject)
        entry->second.LockedObject->SetActive(false);
    if (entry->second.UnlockedObject)
        entry->second.UnlockedObject->SetActive(true);
}

void KeyManager::Save(ZoneType zone)
{
    for (const RoomKey& room : rooms) {
        if (room.zone == zone)
            SaveStore().Save(room.key, true);
    }
}

} // namespace vorrel
