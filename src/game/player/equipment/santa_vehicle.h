#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "game/player/equipment/vequip_gun.h"

namespace vorrel {

/// The sleigh of the winter ride: its bells ring with the stick, and it drops a bomb at its gun's interval for as
/// long as Attack is held.
class SantaVehicle : public VEquip_Gun {
public:
    Ref<AudioSource> audio; ///< The runners and bells.

    void UpdateMe() override;
};

/// The reindeer pull as hard as the stick says.
class SantaMove : public UpdateFromEx {
public:
    Ref<Animator> animator; ///< Takes the float "MoveSpeed".

    void UpdateMe() override;
};

} // namespace vorrel
