#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace vorrel {

class AudioSource;

/// The dog boss's voice. Its animations say which line it speaks, by number.
class DogSounds : public Component {
public:
    std::vector<AudioClipPtr> DogVoices;
    Ref<AudioSource> audioSource;

    /// An index outside the list says nothing.
    void _DogVoicePlay(int index);
};

} // namespace vorrel
