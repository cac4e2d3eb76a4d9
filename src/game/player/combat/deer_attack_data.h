#pragma once

#include "game/player/combat/effect_type.h"
#include "game/player/combat/v_attack_type.h"

#include <vector>

namespace vorrel {

struct DeerAttack {
    VAttackType vAttackType = VAttackType::Other;
    int Damage = 0;               ///< A single-target hit deals half of it.
    float DamageInterval = 0.0f;  ///< Seconds between two hits on one receiver; 0 for no limit.
    bool activateRagdoll = false; ///< Blows the target away.
    EffectType effectType = EffectType::None;
};

struct DeerAttackDataScriptable {
    std::vector<DeerAttack> AttackList; ///< By VAttackType.
};

} // namespace vorrel
