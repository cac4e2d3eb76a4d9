#pragma once

#include "engine/audio/audio_clip.h"

#include <cstdint>

namespace vorrel {

/// One playing of one clip, as the world's clock sees it.
struct Playback {
    std::uint64_t id = 0; ///< Counts up in the order of starting.
    AudioClipPtr clip;
    float volumeScale = 1.0f;
    double position = 0.0; ///< Seconds into the clip.
};

} // namespace vorrel
