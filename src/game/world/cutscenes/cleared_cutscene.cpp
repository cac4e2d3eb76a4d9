/*
 * Watches the enemy count and starts one delayed cut-scene when it falls to zero with no arrivals
 * outstanding.
 */
#include "game/world/cutscenes/cleared_cutscene.h"

#include "game/world/enemy_manager.h"

namespace vorrel {

void ClearedCutscene::UpdateMe()
{
    const EnemyManager* enemies = EnemyManager::Instance();
    if (hasPlayed || !enemies)
        return;
    if (enemies->EnemyCount > 0 || (arrivals && !arrivals->IsDone())) {
        // A count of zero before this is set means that the stage has not begun, not that it is
        // cleared.
        hasSeenEnemies = true;
    } else if (hasSeenEnemies) {
        // Set before the delay, or each update during the wait would start another routine.
        hasPlayed = true;
        StartRoutine(PlayLater());
    }
}

Routine ClearedCutscene::PlayLater()
{
    co_await Seconds{delay};
    if (CityTimelineManager* cutscenes = CityTimelineManager::Instance())
        cutscenes->PlayTimeline(cutscene);
}

} // namespace vorrel
