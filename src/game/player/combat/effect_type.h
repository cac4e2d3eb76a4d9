/*
 * Each value is a row number in EffectList, so reordering or inserting values means changing the
 * table to match.
 */
#pragma once

namespace vorrel {

/// Indexes the effect table. None plays nothing.
enum class EffectType {
    Foot,
    BlowOff_Car,
    HumanAttack,
    AntlersStuck,
    Explosion_S,
    Explosion_M,
    Explosion_L,
    EnemyAttack,
    CowSummon_Red,
    CowSummon_Blue,
    None,
    Explosion_Grenade,
    Ricochet_Normal,
    Ricochet_Rabbit,
    FlyEffect,
    Ricochet_Robo,
    PunchFinish,
    LightSaber,
    LightningExplosion,
    Shot1,
    Shot2,
    SheepSummon,
};

// SheepSummon is 21, which makes 22 with None included. A value added after it must replace it
// here.
constexpr int effectTypeCount = int(EffectType::SheepSummon) + 1;

} // namespace vorrel
