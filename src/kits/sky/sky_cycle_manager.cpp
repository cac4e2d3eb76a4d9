/*
 * Advances the day's progress frame by frame and wraps it into an hour: 40 and 140 both give 9.6.
 */
#include "kits/sky/sky_cycle_manager.h"

#include "engine/math/scalar.h"
#include "engine/time/clock.h"

namespace vorrel {

float SkyCycleManager::Hour() const
{
    return Repeat(progress, 100.0f) * 24.0f / 100.0f;
}

void SkyCycleManager::OnFrame()
{
    if (!isPaused && dayLength > 0.0f)
        progress += 100.0f * Time().Delta() / dayLength;
}

} // namespace vorrel
