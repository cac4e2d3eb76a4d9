/*
 * Applies the value that the base class passes at a state's start and end to one target.
 */
#include "game/world/enemies/behaviours/switches.h"

#include "engine/particles/particle_system.h"
#include "game/audio/sound_manager.h"
#include "kits/ik/look_at_ik.h"

namespace vorrel {

void ActivateOtherObject::Switch(bool isOn)
{
    if (_Target)
        _Target->SetActive(isOn);
}

void AgentLookAt::Switch(bool isOn)
{
    if (lookAt)
        lookAt->active = isOn;
}

void GraphParticle::Switch(bool isOn)
{
    if (particle && isOn)
        particle->Play();
    else if (particle)
        particle->Stop();
}

void PlaySoundState::Switch(bool isOn)
{
    // Off is ignored, so it does not stop a clip; with both flags set, the clip plays at the start
    // and again at the end.
    if (isOn)
        SoundManager::PlaySound_OneShot(audioClip);
}

} // namespace vorrel
