/*
 * Hands a sound clip to the audio manager with the object's position at that moment.
 */
#include "game/world/npc/play_sound.h"

#include "engine/scene/scene_object.h"
#include "game/world/npc/animal_audio_manager.h"

namespace vorrel::Pastora {

void PlaySound::Play(const AudioClipPtr& clip) const
{
    if (clip)
        AudioManager::PlaySound(clip, Object().Position());
}

} // namespace vorrel::Pastora
