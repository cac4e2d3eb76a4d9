/*
 * Toggles the director on its own object with a key, and switches itself off at the start unless
 * IsDebug is set.
 */
#include "game/world/cutscenes/timeline_tester.h"

#include "engine/input/input_state.h"
#include "game/core/data_asset_registry.h"
#include "kits/timeline/timeline_director.h"

namespace vorrel {

void TimelineTester::OnFirstFrame()
{
    SetEnabled(DataAssetRegistry::VORRELSetting().IsDebug);
    director = Object().Get<TimelineDirector>();
}

void TimelineTester::OnFrame()
{
    if (!director || !Input().KeyState(Key::T).wentDown)
        return;
    // A time of exactly 0 is taken to mean stopped; anywhere else, the key stops the cut-scene.
    if (director->CurrentTime() == 0.0f) {
        Log("TL再生");
        director->Play();
    } else {
        Log("TL終了");
        director->Stop();
    }
}

} // namespace vorrel
