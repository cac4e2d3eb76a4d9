/*
 * Sends pausing and resuming down one path, so momentary input and vibration are stopped on the
 * way out as well as on the way in. The player's head controller hears of the change only where
 * the scene has a player.
 */
#include "game/core/time_scale_manager.h"

#include "engine/input/input_state.h"
#include "game/player/neck/head_controller.h"
#include "game/player/vinput_manager.h"
#include "game/player/vorrel_manager.h"
#include "game/ui/touch/touch_button_manager.h"

namespace vorrel {
namespace {

void SetPaused(bool isPaused)
{
    VInputManager::InputStopMoment();
    if (const VorrelManager* player = VorrelManager::Instance())
        player->HeadControllerScript->TimeScaleChange(isPaused);
    else
        Log("{}", isPaused ? "ないzero！！" : "ないone！！");
    Time().SetScale(isPaused ? 0.0f : 1.0f);
    Input().ActivePad().StopVibration();
    // The touch buttons are off during a pause and back on after it.
    if (TouchButtonManager* touch = TouchButtonManager::Instance())
        touch->AllButtonSetActive(!isPaused);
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
