#pragma once

#include "engine/audio/audio_clip.h"
#include "game/world/enemies/enemy_type.h"

namespace vorrel::sounds {

/// What an enemy cries out. Pick one of a list at random.
struct Voices {
    std::vector<AudioClipPtr> damaged;
    std::vector<AudioClipPtr> dead;
};

/// Both lists are empty for a kind that has no voice.
const Voices& EnemyVoices(EnemyType kind);

} // namespace vorrel::sounds
