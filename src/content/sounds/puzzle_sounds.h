#pragma once

#include "engine/audio/audio_clip.h"

namespace vorrel::sounds {

/// A wooden clack with a short swish: half of the animal cube turning.
const AudioClipPtr& CubeTurn();

} // namespace vorrel::sounds

namespace vorrel::sounds {

/// A rising shimmer: a player of the other team is on the way.
const AudioClipPtr& Warp();

} // namespace vorrel::sounds
