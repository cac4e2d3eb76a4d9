#pragma once

#include "engine/audio/audio_clip.h"

namespace vorrel {

/// A piece of music as notes for General MIDI instruments.
struct Score {
    static constexpr std::size_t partLimit = 16;

    struct Part {
        int program = 0; ///< 0..127; for drums, the kit.
        bool isDrums = false;
        int volume = 100; ///< 0..127.
        int pan = 0;      ///< From -63, on the left, to 63.
        int reverb = 40;  ///< 0..127.
    };

    /// Times are in seconds, and lie within the score's length.
    struct Note {
        double start;
        double end;
        int part;
        int key; ///< 60 is middle C.
        int velocity;
    };

    std::vector<Part> parts;
    std::vector<Note> notes;
    double length = 0.0;
};

/// A streamed clip that performs the score round and round, so the last notes ring on into the first.
/// Throws a FatalError when the sound font is not installed.
AudioClipPtr MakeMusic(std::string name, Score score);

} // namespace vorrel
