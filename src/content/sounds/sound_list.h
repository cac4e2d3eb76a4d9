#pragma once

#include "engine/audio/audio_clip.h"

namespace vorrel::sounds {

/// A sound for every SoundIndex, in that order.
const std::vector<AudioClipPtr>& SoundList();

} // namespace vorrel::sounds
