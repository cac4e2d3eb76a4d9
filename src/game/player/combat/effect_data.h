#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/template.h"
#include "game/audio/bgm.h"
#include "game/player/combat/effect_type.h"
#include "game/player/equipment/gun_type.h"

#include <vector>

namespace vorrel {

struct Effect {
    std::string Name = "なまえ";
    EffectType EffectTYPE = EffectType::Foot;
    Template ParticleObject;  ///< Optional.
    AudioClipPtr SoundEffect; ///< Optional.
};

/// How one kind of gun looks and sounds when it fires, and how fast.
struct Effect_Gun {
    vorrel::GunType GunType = vorrel::GunType::Other;
    Template FireFXPrefab;     ///< Muzzle flash; optional.
    Template ShellFXPrefab;    ///< Ejected shell; optional.
    AudioClipPtr FireSFX;      ///< Optional.
    float FireInterval = 0.5f; ///< Seconds between two shots while the trigger is held.
};

struct EffectDataScriptable {
    std::vector<Effect> EffectList;        ///< By EffectType.
    std::vector<AudioClipPtr> SFXList;     ///< By SoundIndex.
    std::vector<Effect_Gun> EffectGunList; ///< By GunType.
    vorrel::BGM BGM;

    // The engine loops of the rides, and those of the future's.
    AudioClipPtr SE_CAR_AccelHigh, SE_CAR_AccelLow, SE_CAR_DecelHigh, SE_CAR_DecelLow;
    AudioClipPtr SE_CAR_AccelHigh_SF, SE_CAR_AccelLow_SF, SE_CAR_DecelHigh_SF, SE_CAR_DecelLow_SF;
};

} // namespace vorrel
