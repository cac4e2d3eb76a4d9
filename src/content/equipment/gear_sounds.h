#pragma once

#include "engine/audio/audio_clip.h"

/// The wearables' own sounds: engines, jets and the saw.
namespace vorrel::sounds {

AudioClipPtr JetStart(); ///< A jet pack lighting up and roaring; it loops.
AudioClipPtr JetStop();
AudioClipPtr BoosterBlast();
AudioClipPtr SawStart();
AudioClipPtr SawIdle(); ///< Loops.
AudioClipPtr SawCut();  ///< Loops.
AudioClipPtr SawStop();

} // namespace vorrel::sounds
