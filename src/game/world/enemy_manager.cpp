/*
 * Creates enemies, singly or as waves spread over frames, and keeps the count that decides when
 * the police are wiped out. Waves go through the EnemySpawn that takes an object, which raises
 * EnemyCount; DiePoliceCheck lowers it and, at zero, changes the music, reports the event for some
 * kinds and may start the extinction display. Fallen bodies are handled apart from the count, by
 * EnemyDied.
 */
#include "game/world/enemy_manager.h"

#include "engine/base/enum_names.h"
#include "engine/scene/find.h"
#include "engine/time/clock.h"
#include "engine/ui/text.h"
#include "game/audio/bgm_manager.h"
#include "game/core/data_asset_registry.h"
#include "game/core/spawn_parent_manager.h"
#include "game/core/table_row.h"
#include "game/services/game_ad_manager.h"
#include "game/services/tl_core_utils.h"
#include "game/services/tolvane_tracker_mgr.h"
#include "game/world/enemy_arrivals.h"
#include "game/world/enemy_editor_manager.h"

namespace vorrel {
namespace {

constexpr std::size_t mostDeadBodies = 5;
constexpr int policeBroadcast = 1000;

/// The kinds whose last fallen officer is reported to the analytics.
bool IsReportedPolice(EnemyType enemyType)
{
    switch (enemyType) {
    case EnemyType::Sheep:
    case EnemyType::Car_Panda:
    case EnemyType::Rabbit:
    case EnemyType::BossDog:
    case EnemyType::Koala_Big_Future:
        return true;
    default:
        return false;
    }
}

const Enemy* KindOf(EnemyType enemyType)
{
    return RowOf(DataAssetRegistry::EnemyData().EnemyList, enemyType);
}

} // namespace

void EnemyManager::EnemySpawn(DisasterLevel level)
{
    StartRoutine(SendWave(level));
}

void EnemyManager::EnemySpawn(const SceneObject& spawnTransform, EnemyType enemyType, int count)
{
    const Template prefab = EnemyPrefabFromType(enemyType);
    const SpawnParentManager* parents = SpawnParentManager::Instance();
    // An empty template makes nothing and leaves the count alone.
    for (int made = 0; prefab && made < count; ++made) {
        Instantiate(prefab,
                    {spawnTransform.Position(), spawnTransform.Rotation(), parents ? parents->Enemies.Get() : nullptr});
        ++EnemyCount;
    }
}

Template EnemyManager::EnemyPrefabFromType(EnemyType enemyType)
{
    const Enemy* kind = KindOf(enemyType);
    return kind ? kind->EnemyPrefab : Template();
}

bool EnemyManager::IsPolice(EnemyType enemyType)
{
    const Enemy* kind = KindOf(enemyType);
    return kind && kind->IsPolice;
}

void EnemyManager::DiePoliceCheck(EnemyType enemyType)
{
    // Short-circuiting keeps other kinds from lowering the count. With a count of three, the first
    // two police deaths bring it to 2 and 1 and return here; the third goes on.
    if (!IsPolice(enemyType) || --EnemyCount > 0)
        return;
    // Keeps the count from staying below zero when police that were not spawned here die.
    EnemyCount = 0;
    BGMManager::PlayBGM(DisasterLevel::E);
    // While a stage's groups are still coming, the police are not wiped out, only between two arrivals.
    const EnemyArrivals* arrivals = FindFirst<EnemyArrivals>();
    if (!arrivals || arrivals->IsDone()) {
        if (ExtinctionAnimator)
            ExtinctionAnimator->SetTrigger("Start");
        if (ExtinctTime)
            ExtinctTime->text = ExtinctTimeText();
    }
    Log("enemyType: {}", EnumName(enemyType));
    com::pelidor::tolvane::GameAdManager::Instance().ShowInterstitial();
    if (IsReportedPolice(enemyType)) {
        const std::string event = "DiePolice_" + std::string(EnumName(enemyType));
        com::pelidor::tolvane::TolvaneTrackerMgr::Instance().GetPlugin().OnRecordEvent(event);
        TLCoreUtils::BroadcastCommand(policeBroadcast, event);
    }
}

std::string EnemyManager::ExtinctTimeText() const
{
    const int seconds = int(Time().PreciseRealNow() - extinctStartTime);
    // Hours wrap after a day: 90125 seconds, a little over 25 hours, reads "1:02:5".
    return fmt::format("{}:{:02}:{}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

void EnemyManager::EnemyDied(SceneObject& body)
{
    const SpawnParentManager* parents = SpawnParentManager::Instance();
    if (!parents || !parents->DiedBodies)
        return;
    body.SetParent(parents->DiedBodies.Get());
    if (const auto& bodies = parents->DiedBodies->Children(); bodies.size() > mostDeadBodies) {
        SceneObject& oldest = *bodies.front();
        // It leaves the parent at once, so that the next death does not count it again while its
        // destruction is pending.
        oldest.SetParent(nullptr);
        oldest.DestroyLater();
    }
}

void EnemyManager::OnFirstFrame()
{
    extinctStartTime = Time().PreciseRealNow();
}

Routine EnemyManager::SendWave(DisasterLevel level)
{
    const EraType era = EraManager::CurrentEra();
    const vorrel::EnemySpawn* wave = RowOf(DataAssetRegistry::EnemyData().SpawnListOf(era), level);
    // A copy, because the routine sleeps between spawns and the public list may change meanwhile.
    const std::vector<Ref<SceneObject>> points = EnemySpawnPositionList;
    if ((era != EraType::Normal && era != EraType::Future) || !wave || points.empty())
        co_return;

    for (const EnemySpawnCount& entry : wave->EnemySpawnCountList) {
        // The count is settled as each kind begins, so an edit during the wave reaches only the
        // kinds still to come.
        EnemyEditorManager* editor = EnemyEditorManager::Instance();
        const int count = editor ? editor->Count(entry.Count, level, entry.enemyType) : entry.Count;
        for (int made = 0; made < count; ++made) {
            co_await EndOfFrame{};
            // Goes round the points: with three of them, five enemies take 0, 1, 2, 0, 1. An unset
            // point loses its enemy but still uses up a frame.
            if (const Ref<SceneObject>& point = points[made % points.size()])
                EnemySpawn(*point, entry.enemyType, 1);
        }
    }
}

} // namespace vorrel
