#pragma once

namespace vorrel {

/// Everything the deer can wear, and the key, which is picked up the same way but only counted.
enum class VEquipType {
    Other,
    Chainsaw,
    DesertEagle,
    AK47,
    MiniGun,
    Remington,
    Rpg,
    RocketPods,
    Grenade,
    RabbitGun,
    SubMachineGun,
    Revolver,
    Boots,
    P01,
    GLA01,
    GAT01,
    SG01,
    FT01,
    DMR01,
    SMG02,
    LMG01,
    LA,
    FlightUnit,
    EG01,
    Juke,
    NoDamage,
    MaxPower,
    Key,
    ChinaHead,
    ChinaHip,
    Fish,
};

constexpr int equipTypeCount = int(VEquipType::Fish) + 1;

} // namespace vorrel
