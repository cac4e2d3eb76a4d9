/*
 * Finds a character's ragdoll, animator and navigation agent on first need, turns knocks of the
 * ragdoll into lost life, and plays out death. A knock enters through OnRagdollHit and goes on to
 * Damage; the blow that uses up the last of the life starts Die. After a fall, OnRagdollRose
 * brings the object to the place where the body got up.
 */
#include "game/world/npc/npc_root.h"

#include "engine/physics/collider.h"
#include "game/world/npc/emotion_manager.h"
#include "game/world/npc/hit_effect_manager.h"

namespace vorrel {
namespace {

constexpr int deathNotices = 5;
constexpr float deathNoticeSeconds = 10.0f;

} // namespace

void NPCRoot::OnCreated()
{
    UpdateFromEx::OnCreated();
    Init();
}

void NPCRoot::Init()
{
    // The flag is set before the search, so a later call neither takes maxLife from a life already
    // reduced nor adds the two handlers twice.
    if (std::exchange(initialised, true))
        return;
    maxLife = life;
    puppet = Object().GetInChildren<Puppet>();
    animator = Object().GetInChildren<Animator>();
    agent = Object().GetInChildren<NavMeshAgent>();
    if (puppet) {
        puppet->collisionImpulse.Add(*this, &NPCRoot::OnRagdollHit);
        puppet->regainedBalance.Add(*this, &NPCRoot::OnRagdollRose);
    }
}

Puppet* NPCRoot::GetPuppet()
{
    Init();
    return puppet.Get();
}

Animator* NPCRoot::GetAnimator()
{
    Init();
    return animator.Get();
}

NavMeshAgent* NPCRoot::GetAgent()
{
    Init();
    return agent.Get();
}

bool NPCRoot::IsDown()
{
    const Puppet* body = GetPuppet();
    return body && body->GetBalance() != Puppet::Balance::Standing;
}

void NPCRoot::SetRagdollAlive(bool isAlive)
{
    if (Puppet* body = GetPuppet(); body && !(isAlive && IsDead()))
        body->SetState(isAlive ? Puppet::State::Alive : Puppet::State::Dead);
}

/// The body got up where it lay: the character goes on from there.
void NPCRoot::OnRagdollRose()
{
    SceneObject* skeleton = puppet ? puppet->skeleton.Get() : nullptr;
    if (!skeleton || !skeleton->Parent())
        return;
    // Measured before the next line clears the skeleton's own offset, which the object then takes
    // over; height is left out.
    const Vec3 moved = Horizontal(skeleton->Position() - skeleton->Parent()->Position());
    skeleton->SetLocalPosition({});
    Object().SetPosition(Object().Position() + moved);
    if (agent && agent->IsOnNavMesh())
        agent->Warp(Object().Position());
}

void NPCRoot::OnRagdollHit(const Collision& collision, float impulse)
{
    if (impulse < HitEffectManager::minCollisionImpulse)
        return;
    // With a toughness of 1000, an impulse of 2500 costs 2.5 life. A toughness of 0 makes knocks
    // cost nothing, though they still spark.
    if (toughness > 0.0f)
        Damage(impulse / toughness);
    if (!noHitEffect)
        HitEffectManager::PlayEffect(collision.point);
}

void NPCRoot::Damage(float damage)
{
    // Together with the check after the subtraction, this lets Die start just once.
    if (IsDead())
        return;
    life = std::min(life - damage, maxLife);
    if (IsDead())
        StartRoutine(Die());
}

Routine NPCRoot::Die()
{
    SetRagdollAlive(false);
    for (int notice = 0; notice < deathNotices; ++notice) {
        if (head)
            EmotionManager::PlayEmotion(EmotionType::Dead, *head, true);
        co_await Seconds{deathNoticeSeconds};
    }
}

} // namespace vorrel
