#pragma once

#include "engine/audio/audio_clip.h"

namespace vorrel::sounds {

/// Rises for over a second: something is getting longer.
const AudioClipPtr& SlideWhistle();

const AudioClipPtr& Snore();
const AudioClipPtr& Pop();

/// A bedside monitor's pulse: two short pips.
const AudioClipPtr& MonitorBeep();

/// A kitchen timer's one stroke.
const AudioClipPtr& OvenBell();

} // namespace vorrel::sounds
