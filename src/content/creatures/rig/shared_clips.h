#pragma once

#include "content/creatures/rig/stance.h"

// Movements that suit two legs as well as four.
namespace vorrel {

/// Breathes, looks to either side, and flicks its ears and tail.
ClipPtr IdleClip(const Anatomy& anatomy);

/// Knocked off its feet for a moment by a blow from that bearing: 0 is ahead and 90 to the right.
ClipPtr FlinchClip(const Anatomy& anatomy, float bearing = 0.0f);

} // namespace vorrel
