#pragma once

#include "engine/audio/audio_clip.h"

namespace vorrel::sounds {

/// Four hoofbeats that differ a little: take them in turn, or by foot.
const std::vector<AudioClipPtr>& DeerFootsteps();
const AudioClipPtr& DeerJump();
const AudioClipPtr& DeerLanding();

/// The neck shoots out like rubber.
const AudioClipPtr& NeckStretch();

/// The rush of air on a fast swing, for a looping source whose volume and pitch follow the speed.
const AudioClipPtr& SwingWindLoop();

/// Letting go at speed.
const AudioClipPtr& SwingSwoosh();

const std::vector<AudioClipPtr>& DeerHurtVoices();
const AudioClipPtr& Coin();
/// The antler beam is fully charged: two quick rising pings.
const AudioClipPtr& BeamCharged();

/// One bar of galloping drums, for a looping source.
const AudioClipPtr& SprintDrumLoop();

} // namespace vorrel::sounds
