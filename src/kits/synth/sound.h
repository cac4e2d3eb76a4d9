#pragma once

#include "engine/audio/audio_clip.h"
#include "kits/synth/signal.h"

namespace vorrel::synth {

/// The level of a sound's loudest moment. Recipes mind only the balance of their layers; this sets the rest.
enum class Loudness { Faint, Soft, Normal, Loud };

/// Runs on another thread when the sound is first heard, so it must capture by value.
using Recipe = std::function<Signal()>;

/// A clip of exactly that length, which begins and ends in silence and never clips.
AudioClipPtr MakeSound(std::string name, float seconds, Loudness loudness, Recipe recipe);

/// A clip for looping: whatever rings on past its length sounds over its beginning.
AudioClipPtr MakeLoop(std::string name, float seconds, Loudness loudness, Recipe recipe);

} // namespace vorrel::synth
