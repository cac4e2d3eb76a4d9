#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"

namespace vorrel {

/// Plays the clip of the AudioSource on its object, a little higher or lower each time.
class RandomPitchPlayer : public Component {
public:
    float spread = 0.1f; ///< The pitch is within this much of 1.

    void Play()
    {
        if (AudioSource* source = Object().Get<AudioSource>()) {
            source->pitch = 1.0f + Random().Range(-spread, spread);
            source->Play();
        }
    }
};

} // namespace vorrel
