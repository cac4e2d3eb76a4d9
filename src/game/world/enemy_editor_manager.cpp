/*
 * Keeps a map of overrides in memory and in the save store, and opens, closes and refreshes the
 * panel that edits it. The map is loaded at first use; later changes pass through
 * SetEnemyCountDictionary, which replaces the whole map and saves it. Waves and editor rows both
 * read through Count, so they agree on a number.
 */
#include "game/world/enemy_editor_manager.h"

#include "engine/storage/stored_records.h"
#include "engine/storage/user_data.h"
#include "game/core/save_key_utility.h"
#include "game/core/time_scale_manager.h"
#include "game/ui/ui_manager.h"
#include "game/world/enemy_count_changer.h"

namespace vorrel {

// The member names become JSON keys, so renaming one breaks the reading of counts saved before.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(DisasterEnemyStruct, disasterLevel, enemyType)

const EnemyEditorManager::Overrides& EnemyEditorManager::EnemyCountDictionary()
{
    // An empty map still counts as loaded, so a reset is not followed by another read of the
    // store.
    if (!_EnemyCountDictionary) {
        Log("EnemyCountDictionary初期化");
        _EnemyCountDictionary = LoadRecord(SaveStore(), SaveKeyUtility::EnemyCountDictionary, Overrides());
    }
    return *_EnemyCountDictionary;
}

void EnemyEditorManager::SetEnemyCountDictionary(Overrides overrides)
{
    _EnemyCountDictionary = std::move(overrides);
    Log("セーブ");
    SaveRecord(SaveStore(), SaveKeyUtility::EnemyCountDictionary, *_EnemyCountDictionary);
}

int EnemyEditorManager::Count(int count, DisasterLevel level, EnemyType type)
{
    const Overrides& overrides = EnemyCountDictionary();
    const auto found = overrides.find({level, type});
    // The editor stores only counts within the cap; a damaged save could hold any, and a wave sends one a frame.
    return found == overrides.end() ? count : std::clamp(found->second, 0, EnemyCountChanger::CapOf(type));
}

void EnemyEditorManager::ValueChanged(DisasterLevel level, EnemyType type, int count)
{
    Overrides overrides = EnemyCountDictionary();
    overrides[{level, type}] = count;
    SetEnemyCountDictionary(std::move(overrides));
}

void EnemyEditorManager::Reset()
{
    Log("リセット");
    SetEnemyCountDictionary({});
    // Rows read their numbers back through Count, so they are refreshed only after the map is
    // emptied.
    if (UIManager* hud = UIManager::Instance()) {
        for (EnemyCountChanger* row : hud->EnemyEditorParent->GetAllInChildren<EnemyCountChanger>())
            row->Setup();
    }
}

bool EnemyEditorManager::IsOpen()
{
    const UIManager* hud = UIManager::Instance();
    return Instance() && hud && hud->EnemyEditorParent->IsActiveSelf();
}

void EnemyEditorManager::PanelOpen()
{
    // Without a HUD there is no panel to show, so time keeps running.
    if (UIManager* hud = UIManager::Instance()) {
        hud->EnemyEditorParent->SetActive(true);
        TimeScaleManager::ToZero();
    }
}

void EnemyEditorManager::PanelClose()
{
    if (UIManager* hud = UIManager::Instance())
        hud->EnemyEditorParent->SetActive(false);
    TimeScaleManager::ToOne();
}

} // namespace vorrel
