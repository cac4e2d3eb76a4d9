#pragma once

#include "engine/audio/audio_clip.h"

namespace vorrel {

enum class EffectType;

namespace sounds {

/// What an effect's row plays; null for `None`.
AudioClipPtr EffectSound(EffectType type);

} // namespace sounds
} // namespace vorrel
