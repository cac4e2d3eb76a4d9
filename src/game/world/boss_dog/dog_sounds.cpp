/*
 * Plays the voice line that an animation event asks for by number; a missing source or an empty
 * entry also stays silent.
 */
#include "game/world/boss_dog/dog_sounds.h"

#include "engine/audio/audio_source.h"

namespace vorrel {

void DogSounds::_DogVoicePlay(int index)
{
    if (index < 0 || std::size_t(index) >= DogVoices.size() || !audioSource || !DogVoices[std::size_t(index)])
        return;
    audioSource->PlayOneShot(DogVoices[std::size_t(index)]);
}

} // namespace vorrel
