#pragma once

#include "engine/audio/audio_clip.h"

namespace vorrel::sounds {

/// A long, low moo that falls at its end.
const AudioClipPtr& Moo();

} // namespace vorrel::sounds
