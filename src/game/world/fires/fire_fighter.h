#pragma once

#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/particles/particle_system.h"
#include "game/core/update_from_ex.h"
#include "kits/ik/look_at_ik.h"

namespace vorrel {

class Fire;

/// Walks from its station to a fire, sprays it with the hose from close by until it is out, and walks home.
class FireFighter : public UpdateFromEx {
public:
    enum class State { Wait, Attack, Return };

    static constexpr float sprayRange = 15.0f;  ///< Metres: nearer than this the hose is on.
    static constexpr float arrivalSlack = 0.3f; ///< Metres beyond the agent's stopping distance that count as home.

    Ref<ParticleSystem> water; ///< The hose.
    Ref<LookAtIk> aimIK;       ///< Optional: turns the hose onto the fire while it sprays.
    Ref<NavMeshAgent> navMeshAgent;
    Ref<AudioSource> audioSource; ///< Sounds from setting off to the fire's end; found on the object if unset.

    State CurrentState() const { return state; }
    bool Waiting() const { return state == State::Wait; }
    const Fire* TargetFire() const { return targetFire.Get(); }

    void StartAttacking(Fire& fire);
    void EndFire();

    /// Only while the agent stands on the navigation mesh.
    void SetDestination(const Vec3& point);

    void UpdateMe() override;

protected:
    void OnFirstFrame() override;

private:
    void Spray(bool isOn);

    State state = State::Wait;
    Ref<Fire> targetFire;
    Vec3 initialPosition;
};

} // namespace vorrel
