#include "game/framework/tolvane_system.h"

#include "engine/time/clock.h"
#include "game/framework/game_event_mgr.h"
#include "game/services/tolvane_tracker_mgr.h"

namespace vorrel::com::pelidor::tolvane {
namespace {

struct PauseState : Service {
    bool isGamePause = false;
    float timeScale = 1.0f; ///< The time scale when the pause began.
};

} // namespace

void TolvaneSystem::InitAllSystem()
{
    TolvaneTrackerMgr::Instance().Init();
    TolvaneTrackerMgr::Instance().GetPlugin().SetChargeRecordEnabled(true);
}

void TolvaneSystem::SetGamePauseActive(bool pause)
{
    PauseState& state = World::Get<PauseState>();
    constexpr auto audio = TEventLayer::LayerEnum::AUDIO_EVT;
    if (pause) {
        // A second pause must not take the stopped time as the one to come back to.
        const bool wasPaused = std::exchange(state.isGamePause, true);
        GameEventMgr::Instance().Send(TGlobalEvents::PAUSE_GAME, audio);
        if (!wasPaused)
            state.timeScale = Time().Scale();
        Time().SetScale(0.0f);
    } else {
        state.isGamePause = false;
        Time().SetScale(state.timeScale);
        GameEventMgr::Instance().Send(TGlobalEvents::LIVE_GAME, audio);
    }
}

bool TolvaneSystem::IsGamePause()
{
    return World::Get<PauseState>().isGamePause;
}

} // namespace vorrel::com::pelidor::tolvane
