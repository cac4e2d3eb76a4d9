#pragma once

#include "engine/audio/audio_clip.h"

namespace vorrel::sounds {

const AudioClipPtr& PoliceWhistle();

/// Winds up, wails twice and runs down.
const AudioClipPtr& PoliceSiren();

/// For a looping source on a patrol car.
const AudioClipPtr& PoliceSirenLoop();

} // namespace vorrel::sounds
