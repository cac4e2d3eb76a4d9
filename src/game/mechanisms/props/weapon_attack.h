#pragma once

#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"

namespace vorrel {

/// A prop gun that fires by itself every 0.5 to 1.4 s: a flash at the muzzle, a bang, a kick back and a jolt.
class WeaponAttack : public Component {
public:
    Ref<ParticleSystem> fireParticle;
    Ref<AudioSource> fireSFX;
    Ref<Rigidbody> bodyRig;
    float powerReat = 0.0f;         ///< Newtons of recoil along -Z, for one step.
    Ref<SceneObject> shotAnimation; ///< Jolts with each shot.
    float minInterval = 0.5f;
    float maxInterval = 1.4f;
    int shots = 0;

    void Shot();

protected:
    void OnFirstFrame() override { StartRoutine(Fire()); }

private:
    Routine Fire();
};

} // namespace vorrel
