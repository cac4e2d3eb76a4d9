#pragma once

#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "game/player/equipment/vequipment.h"

namespace vorrel {

/// A jet pack: while Jump is held it pushes the deer, or the human, upward.
class VEquip_FlightUnit : public VEquipment {
public:
    float force_Deer = 2.0f; ///< Upward change of speed per second, over 30.
    float force_Human = 1.0f;
    Ref<ParticleSystem> jet;
    Ref<AudioSource> sfx_in_boost, sfx_end_boost;

    void UpdateMe() override;

private:
    Ref<Rigidbody> rig_Deer;
    Ref<Rigidbody> rig_Human;
};

} // namespace vorrel
