#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/template.h"
#include "game/player/combat/effect_type.h"
#include "game/world/disaster_level.h"
#include "game/world/enemies/enemy_type.h"
#include "game/world/era_manager.h"

#include <optional>

namespace vorrel {

/// How a blow sends the deer flying, as speeds in m/s given to its limp body.
struct EnemyThrow {
    float Back = 0.0f; ///< Away from the attacker, along the ground.
    float Up = 0.0f;
};

struct EnemyAttack {
    std::string AttackName;
    int Damage = 0;
    float DamageInterval = 0.0f;  ///< Seconds between two hits; 0 for no limit.
    bool activateRagdoll = false; ///< Throws the deer.
    EffectType effectType = EffectType::None;
    /// A throw of this attack's own, back from the attacker; without one, the deer is popped straight up with the
    /// heavy blow's force. Only read with `activateRagdoll`.
    std::optional<EnemyThrow> Throw;
};

/// One kind of enemy.
struct Enemy {
    EnemyType enemyType = EnemyType::Other;
    std::vector<EnemyAttack> EnemyAttackList;
    Template EnemyPrefab;
    float Durability = 1.0f; ///< Divides the damage taken, and is the thrill of a kill.
    bool IsPolice = false;   ///< Its death counts towards the end of a wave.
    std::vector<AudioClipPtr> Voices_Damaged;
    std::vector<AudioClipPtr> Voices_Dead;
    Template DeadRagdoll; ///< Left behind by a kind without a ragdoll of its own.
};

struct EnemySpawnCount {
    EnemyType enemyType = EnemyType::Other;
    int Count = 0;
};

/// One disaster level of one era.
struct EnemySpawn {
    DisasterLevel disasterLevel = DisasterLevel::E;
    std::vector<vorrel::EnemySpawnCount> EnemySpawnCountList;
    float NecessaryThrill = 0.0f; ///< What it takes to leave this level.
    int Hour = 14;                ///< The clock jumps here when the level is reached in the present.

    /// 0 for a kind that the wave does not list.
    int EnemySpawnCount(EnemyType type) const
    {
        const auto found = std::ranges::find(EnemySpawnCountList, type, &vorrel::EnemySpawnCount::enemyType);
        return found == EnemySpawnCountList.end() ? 0 : found->Count;
    }
};

struct EnemyDataScriptable {
    std::vector<Enemy> EnemyList;           ///< By EnemyType.
    std::vector<EnemySpawn> EnemySpawnList; ///< By DisasterLevel.
    std::vector<EnemySpawn> EnemySpawnList_Future;

    /// Every era but the present uses the future's.
    const std::vector<EnemySpawn>& SpawnListOf(EraType era) const
    {
        return era == EraType::Normal ? EnemySpawnList : EnemySpawnList_Future;
    }
};

} // namespace vorrel
