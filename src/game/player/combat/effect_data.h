#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/template.h"
#include "game/audio/bgm.h"
#include "game/player/combat/effect_type.h"

#include <vector>

namespace vorrel {

struct Effect {
    std::string Name = "なまえ";
    EffectType EffectTYPE = EffectType::Foot;
    Template ParticleObject;  ///< Optional.
    AudioClipPtr SoundEffect; ///< Optional.
};

struct EffectDataScriptable {
    std::vector<Effect> EffectList;    ///< By EffectType.
    std::vector<AudioClipPtr> SFXList; ///< By SoundIndex.
    vorrel::BGM BGM;
};

} // namespace vorrel
