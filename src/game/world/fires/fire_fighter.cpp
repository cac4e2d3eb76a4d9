/*
 * Runs a three-state loop: StartAttacking sends the agent to a fire, UpdateMe sprays while in
 * range, and EndFire sends it home to wait. The fire is held by a Ref, and finding that Ref empty
 * is what makes UpdateMe end the attack.
 */
#include "game/world/fires/fire_fighter.h"

#include "game/world/fires/fire.h"

namespace vorrel {

void FireFighter::OnFirstFrame()
{
    state = State::Wait;
    if (navMeshAgent)
        navMeshAgent->isStopped = true;
    Spray(false);
    // Home is wherever it stands at the first frame.
    initialPosition = Object().Position();
    if (!audioSource)
        audioSource = Object().Get<AudioSource>();
}

void FireFighter::StartAttacking(Fire& fire)
{
    targetFire = fire;
    if (aimIK)
        aimIK->target = &fire.Object();
    if (navMeshAgent)
        navMeshAgent->isStopped = false;
    SetDestination(fire.Object().Position());
    state = State::Attack;
    if (audioSource)
        audioSource->Play();
}

void FireFighter::EndFire()
{
    if (audioSource)
        audioSource->Stop();
    state = State::Return;
    SetDestination(initialPosition);
    Spray(false);
}

void FireFighter::SetDestination(const Vec3& point)
{
    if (navMeshAgent && navMeshAgent->IsOnNavMesh())
        navMeshAgent->SetDestination(point);
}

void FireFighter::Spray(bool isOn)
{
    // UpdateMe calls this on each update of an attack, so the hose is started or stopped only when
    // its state differs.
    if (water && water->IsPlaying() != isOn)
        isOn ? water->Play() : water->Stop();
    if (aimIK)
        aimIK->active = isOn;
}

void FireFighter::UpdateMe()
{
    if (state == State::Attack) {
        if (!targetFire) {
            EndFire();
            return;
        }
        const Vec3 fire = targetFire->Object().Position();
        if (Distance(Object().Position(), fire) > sprayRange) {
            Spray(false);
            // Set again on each update out of range, so a fire that moves is followed.
            SetDestination(fire);
        } else {
            Spray(true);
        }
    } else if (state == State::Return && navMeshAgent &&
               Distance(Object().Position(), initialPosition) <= navMeshAgent->stoppingDistance + arrivalSlack) {
        // Home is a radius: with a stopping distance of 1 m, anything within 1.3 m counts as
        // arrived.
        navMeshAgent->isStopped = true;
        state = State::Wait;
    }
}

} // namespace vorrel
