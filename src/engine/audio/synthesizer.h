#pragma once

#include "engine/audio/score.h"

#include <fluidsynth/types.h>

namespace vorrel {

/// FluidSynth with the sound font loaded and a channel for each part. Making one reads the font, so keep it off the
/// main thread. Private to the engine.
class Synthesizer {
public:
    /// Throws a FatalError that names the missing file.
    static void RequireSoundFont();

    explicit Synthesizer(std::span<const Score::Part> parts);
    ~Synthesizer();
    Synthesizer(const Synthesizer&) = delete;
    Synthesizer& operator=(const Synthesizer&) = delete;

    /// A velocity of 0 lets the key go.
    void Strike(int part, int key, int velocity);
    void Render(std::span<float> stereo);

private:
    fluid_settings_t* settings;
    fluid_synth_t* synth;
};

} // namespace vorrel
