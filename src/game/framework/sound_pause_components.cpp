#include "game/framework/sound_pause_components.h"

#include "engine/base/log.h"

namespace vorrel::com::pelidor::tolvane {
namespace {

constexpr auto audio = TEventLayer::LayerEnum::AUDIO_EVT;

} // namespace

void SoundPauseComponents::RegisterEvents()
{
    GameEventMgr::Instance().Subscribe(TGlobalEvents::PAUSE_GAME, {*this, &SoundPauseComponents::SEND_GAME_PAUSE},
                                       audio);
    GameEventMgr::Instance().Subscribe(TGlobalEvents::LIVE_GAME, {*this, &SoundPauseComponents::SEND_GAME_LIVE}, audio);
}

void SoundPauseComponents::UnRegisterEvents()
{
    GameEventMgr::Instance().Unsubscribe(TGlobalEvents::PAUSE_GAME, {*this, &SoundPauseComponents::SEND_GAME_PAUSE},
                                         audio);
    GameEventMgr::Instance().Unsubscribe(TGlobalEvents::LIVE_GAME, {*this, &SoundPauseComponents::SEND_GAME_LIVE},
                                         audio);
}

void SoundPauseComponents::SEND_GAME_PAUSE(int, const OnEvent::Parameters&)
{
    LogWarning("SoundPauseEvents::SEND_GAME_PAUSE");
    PauseSound();
}

void SoundPauseComponents::SEND_GAME_LIVE(int, const OnEvent::Parameters&)
{
    LogWarning("SoundPauseEvents::SEND_GAME_LIVE");
    RevertSound();
}

void SoundPauseComponents::PauseSound()
{
    SetPitch(0.0f);
}

void SoundPauseComponents::RevertSound()
{
    SetPitch(1.0f);
}

void SoundPauseComponents::SetPitch(float pitch)
{
    for (const Ref<AudioSource>& source : CAudiosources) {
        if (source)
            source->pitch = pitch;
    }
}

} // namespace vorrel::com::pelidor::tolvane
