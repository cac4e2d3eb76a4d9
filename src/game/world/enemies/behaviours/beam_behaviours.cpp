/*
 * Switches beams on when a state begins and off when it ends, and for AgentBeam the music and hum
 * with them. Missing beams and a missing audio source are skipped.
 */
#include "game/world/enemies/behaviours/beam_behaviours.h"

#include "game/audio/bgm_manager.h"
#include "game/world/enemies/special/koala_beam.h"
#include "game/world/era_manager.h"

namespace vorrel {

void AgentBeam::Beams(bool on)
{
    for (const Ref<KoalaBeam>& beam : KoalaBeams) {
        if (beam)
            on ? beam->BeamStart() : beam->BeamFinish();
    }
    // The era is read anew at both ends of the state, and in space neither end touches the music.
    if (EraManager::CurrentEra() != EraType::Space)
        on ? BGMManager::PlayBGM_KOALA() : BGMManager::PlayBGM_KOALA_DIED();
    if (audioSource)
        on ? audioSource->Play() : audioSource->Stop();
}

void AgentYouBeam::OnStateBegin()
{
    if (koalaBeam)
        koalaBeam->BeamStart();
}

void AgentYouBeam::OnStateEnd()
{
    if (koalaBeam)
        koalaBeam->BeamFinish();
}

} // namespace vorrel
