/*
 * Ties the graph to the story: one behaviour polls health against an inclusive limit, the other
 * starts a cut-scene if a timeline manager exists.
 */
#include "game/world/enemies/behaviours/story_behaviours.h"

#include "game/world/enemies/enemy_controller.h"

namespace vorrel {

void HealthTransition::OnStateUpdate()
{
    if (enemyController && enemyController->HP <= belowHP)
        Transition(link);
}

void PlayStoryCutscene::OnStateBegin()
{
    if (CityTimelineManager* cutscenes = CityTimelineManager::Instance())
        cutscenes->PlayTimeline(type);
}

} // namespace vorrel
