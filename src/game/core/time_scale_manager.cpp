#include "game/core/time_scale_manager.h"

#include "engine/input/input_state.h"

namespace vorrel {
namespace {

void SetPaused(bool isPaused)
{
    Time().SetScale(isPaused ? 0.0f : 1.0f);
    Input().ActivePad().StopVibration();
}

} // namespace

float TimeScaleManager::TimeScale()
{
    return Time().Scale();
}

void TimeScaleManager::ToZero()
{
    SetPaused(true);
}

void TimeScaleManager::ToOne()
{
    SetPaused(false);
}

} // namespace vorrel
