#pragma once

#include "engine/audio/audio_clip.h"
#include "support/test_world.h"

namespace vorrel {

constexpr float inaudible = 1e-4f;

float Peak(std::span<const float> samples);
float Rms(std::span<const float> samples);

/// What a loopback output mixes over the next seconds, once the changes made so far have taken effect.
std::vector<float> Listen(TestWorld& world, float seconds = 0.2f);

/// A sine of 440 Hz at half of full scale.
AudioClipPtr TestTone(float seconds);

} // namespace vorrel
