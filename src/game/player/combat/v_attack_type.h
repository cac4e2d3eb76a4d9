/*
 * Numbers the player's attacks from 0 upward without gaps, so that a value can serve as a table
 * index; moving or inserting an entry shifts all those after it.
 */
#pragma once

namespace vorrel {

/// Indexes the table of the player's attacks.
enum class VAttackType {
    Other,
    Foot,
    Beam,
    Beam_Big,
    Car_Tackle,
    Human_Tackle,
    Horse_Tackle,
    Horse_Attack,
    ChainSaw,
    Truck_Tackle,
    DesertEagle,
    AK47,
    FishWater,
    Grenade,
    RabbitGun,
    SubMachineGun,
    RoboGun,
    PunchRuch,
    PunchFinish,
    Katana,
    LightSaber,
    Revolver,
    P01,
    GLA01,
    GAT01,
    SG01,
    FT01,
    DMR01,
    SMG02,
    LMG01,
    Rocketpods,
    EG01,
    Car_Tackle_Future,
    Shot1,
    Shot2,
    Santa,
    ChinaFire,
};

// Derived from the last entry, 36 + 1 = 37, so an attack added after ChinaFire has to take its
// place here.
constexpr int attackTypeCount = int(VAttackType::ChinaFire) + 1;

} // namespace vorrel
