#pragma once

#include "engine/audio/audio_source.h"
#include "game/framework/game_event_mgr.h"

namespace vorrel::com::pelidor::tolvane {

/// Holds its sounds while an advertisement covers the game, and lets them go on after.
class SoundPauseComponents : public Component, public IGameEventReceiver {
public:
    std::vector<Ref<AudioSource>> CAudiosources; ///< Empty slots are skipped.

    void RegisterEvents() override;
    void UnRegisterEvents() override;

    void SEND_GAME_PAUSE(int key, const OnEvent::Parameters& paramList);
    void SEND_GAME_LIVE(int key, const OnEvent::Parameters& paramList);

    void PauseSound();
    /// Back to normal speed, whatever the pitch was before.
    void RevertSound();

protected:
    void OnCreated() override { RegisterEvents(); }
    void OnDestroyed() override { UnRegisterEvents(); }

private:
    void SetPitch(float pitch);
};

} // namespace vorrel::com::pelidor::tolvane
