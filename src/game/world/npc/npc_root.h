#pragma once

#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/core/update_from_ex.h"
#include "game/world/npc/npc_type.h"
#include "kits/puppet/puppet.h"

namespace vorrel {

/// The body record of a townsperson or an animal, on the root of its object: its kind, its head and its life. It turns
/// hard knocks of its ragdoll into damage, with a spark where they land, and lets the body fall limp when life runs
/// out. Nothing brings a dead one back.
class NPCRoot : public UpdateFromEx {
public:
    NPCType npcType = NPCType::Human;
    Ref<SceneObject> head; ///< Emotions pop up above it; eating stretches it.
    bool noHitEffect = false;
    float life = 100.0f;
    float toughness = 1000.0f; ///< Newton-seconds of a knock for each point of life that it costs.
    float maxLife = 100.0f;    ///< Taken from `life` when it starts.
    float walkSpeed = 5.0f;    ///< m/s.
    float runSpeed = 10.0f;    ///< m/s, when it hurries to food.
    float turnSpeed = 100.0f;  ///< Degrees a second, when it hurries to food.

    /// Finds the parts below the object once. Every accessor calls it, so it answers before the start too.
    void Init();

    /// Each is null when the character has none.
    Puppet* GetPuppet();
    Animator* GetAnimator();
    NavMeshAgent* GetAgent();

    /// A negative amount heals, up to `maxLife`. Neither works on the dead.
    void Damage(float damage);

    bool IsDead() const { return life <= 0.0f; }

    /// Knocked over, flying or getting up; a dead body counts as down for good.
    bool IsDown();

    /// What others may do to the ragdoll, say while they hold the body. Alive is refused once life is gone.
    void SetRagdollAlive(bool isAlive);

protected:
    void OnCreated() override;

private:
    void OnRagdollHit(const Collision& collision, float impulse);
    void OnRagdollRose();
    Routine Die();

    Ref<Puppet> puppet;
    Ref<Animator> animator;
    Ref<NavMeshAgent> agent;
    bool initialised = false;
};

} // namespace vorrel
