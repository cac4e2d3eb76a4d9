#pragma once

#include "engine/audio/audio_clip.h"

namespace vorrel::sounds {

/// A missile leaving its pad.
const AudioClipPtr& MissileLaunch();

/// The hiss of its motor, for looping.
const AudioClipPtr& MissileHiss();

/// Its explosion: a bang and rubble that roll on for a few seconds.
const AudioClipPtr& MissileBlast();

} // namespace vorrel::sounds
