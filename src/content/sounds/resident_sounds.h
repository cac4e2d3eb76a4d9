#pragma once

#include "engine/audio/audio_clip.h"
#include "game/world/npc/npc_type.h"

namespace vorrel::sounds {

/// What a townsperson or park animal sounds like, for its seven sound hooks.
struct ResidentSounds {
    AudioClipPtr animalSound; ///< Its call.
    AudioClipPtr walking;     ///< A footstep.
    AudioClipPtr eating;      ///< A munch.
    AudioClipPtr running;     ///< A heavier footstep.
    AudioClipPtr attacking;
    AudioClipPtr death;
    AudioClipPtr sleeping; ///< A snore.
};

const ResidentSounds& SoundsOf(NPCType kind);

} // namespace vorrel::sounds
