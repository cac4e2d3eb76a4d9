/*
 * Spawns the sky cycle beneath itself, pauses it, and from then on sets its progress from the
 * city's clock every frame.
 */
#include "game/world/sky_manager.h"

#include "game/world/time_manager.h"
#include "kits/sky/sky_cycle_manager.h"

namespace vorrel {

void SkyManager::OnFirstFrame()
{
    cycle = Instantiate(skyboxCycleManagerObj, {.parent = &Object()}).Get<SkyCycleManager>();
    Instantiate(skyboxDayNightCycle, {.parent = &Object()});
    cycle->isPaused = true;
}

void SkyManager::OnFrame()
{
    cycle->progress = TimeManager::DayProgress();
}

} // namespace vorrel
