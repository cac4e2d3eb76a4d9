#pragma once

#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "game/audio/random_pitch_player.h"
#include "game/core/update_from_ex.h"

namespace vorrel {

class VVehicle;

/// A milk cow that the stick pushes about and turns, spraying milk, and hurting what it meets, while it is steered.
class CowMilkController : public UpdateFromEx {
public:
    Ref<Rigidbody> rig;
    float force = 100000.0f;   ///< Push, per unit of stick and second.
    float force_r = 100000.0f; ///< Turn, per unit of stick and second.
    ForceMode forceMode = ForceMode::Force;
    bool enabledForce = true;
    bool enabledTorque = true;
    Ref<ParticleSystem> milk;
    Ref<RandomPitchPlayer> randomizer; ///< The moo as the spray starts.
    bool isMilkActive = false;

    void UpdateMe() override;

protected:
    void OnFirstFrame() override;

private:
    void SetSpray(bool isOn);

    Ref<VVehicle> vVehicle;
};

} // namespace vorrel
