#pragma once

#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/core/update_from_ex.h"
#include "game/world/npc/gun_fire.h"
#include "kits/ik/look_at_ik.h"
#include "kits/puppet/puppet.h"

namespace vorrel {

/// An officer on foot who, once told to attack a suspect, chases it for a minute, firing its guns whenever it is close
/// enough, and then walks back to where it stood. What sets it on a suspect is the scene's business.
class Police : public UpdateFromEx {
public:
    enum class State { Wait, Attack, Return };

    static constexpr float chaseTime = 60.0f;   ///< Game seconds of one pursuit.
    static constexpr float fireRange = 10.0f;   ///< Metres: nearer than this it stops and fires.
    static constexpr float arrivalSlack = 0.3f; ///< Metres beyond the agent's stopping distance that count as home.

    std::vector<Ref<vorrel::GunFire>> guns;
    Ref<LookAtIk> aimIK; ///< Optional: turns the head and arms onto the suspect while the guns fire.
    Ref<NavMeshAgent> navMeshAgent;
    Ref<AudioSource> audioSource; ///< Sounds from the start of a pursuit to its end; found on the object if unset.
    Ref<Puppet> ragdoll; ///< Optional: while its body lies or flies, the officer neither walks, fires nor sets off.

    bool Waiting() const { return state == State::Wait; }
    State CurrentState() const { return state; }

    /// Starts a pursuit, also during one: the minute begins again. Not while it is down.
    void StartAttacking(SceneObject& target);

    /// Knocked over, or dead.
    bool IsDown() const { return ragdoll && ragdoll->GetBalance() != Puppet::Balance::Standing; }

    /// Switches every gun, and the aim when there is one.
    void GunFire(bool isFire);

    /// Only while the agent stands on the navigation mesh.
    void SetDestination(const Vec3& point);

    void UpdateMe() override;

protected:
    void OnFirstFrame() override;

private:
    void UpdateAttack();
    void GoHome();

    State state = State::Wait;
    float attackEndTime = 0.0f;
    Ref<SceneObject> suspect;
    Vec3 initialPosition;
};

} // namespace vorrel
