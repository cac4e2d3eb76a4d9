#pragma once

#include "engine/audio/audio_clip.h"

namespace vorrel::sounds {

/// Rises for over a second: something is getting longer.
const AudioClipPtr& SlideWhistle();

const AudioClipPtr& Snore();
const AudioClipPtr& Pop();

/// A kitchen timer's one stroke.
const AudioClipPtr& OvenBell();

} // namespace vorrel::sounds
