#pragma once

namespace vorrel {

/// A gun's row in the effect data's gun list, and the kind of projectile that it fires.
enum class GunType {
    Other,
    DesertEagle,
    AK47,
    RabbitGun,
    FishWater,
    Grenade,
    SubMachineGun,
    RoboGun,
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
    LA,
    EG01,
    Shot1,
    Shot2,
    Santa,
};

} // namespace vorrel
