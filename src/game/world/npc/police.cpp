/*
 * Takes an officer through waiting, pursuit and return. StartAttacking sets the target, the
 * agent's course and the deadline; UpdateMe then either steers after the suspect or fires, until
 * GoHome sends the officer back to the position noted on the first frame.
 */
#include "game/world/npc/police.h"

#include "engine/time/clock.h"

namespace vorrel {

void Police::OnFirstFrame()
{
    state = State::Wait;
    if (navMeshAgent)
        navMeshAgent->isStopped = true;
    GunFire(false);
    initialPosition = Object().Position();
    if (!audioSource)
        audioSource = Object().Get<AudioSource>();
}

void Police::StartAttacking(SceneObject& target)
{
    if (IsDown())
        return;
    suspect = &target;
    if (aimIK)
        aimIK->target = &target;
    if (navMeshAgent) {
        navMeshAgent->isStopped = false;
        navMeshAgent->SetDestination(target.Position());
    }
    state = State::Attack;
    // An absolute time: a pursuit begun at 100 s ends at the first standing update from 160 s on.
    attackEndTime = Time().Now() + chaseTime;
    if (audioSource)
        audioSource->Play();
}

void Police::GunFire(bool isFire)
{
    for (const Ref<vorrel::GunFire>& gun : guns) {
        if (gun)
            gun->isFire = isFire;
    }
    if (aimIK)
        aimIK->active = isFire;
}

void Police::SetDestination(const Vec3& point)
{
    if (navMeshAgent && navMeshAgent->IsOnNavMesh())
        navMeshAgent->SetDestination(point);
}

void Police::UpdateMe()
{
    // The state is left alone here, so an officer who gets up before the deadline takes up the
    // pursuit again. Time spent lying down still counts against it.
    if (IsDown()) {
        GunFire(false);
        return;
    }
    if (state == State::Attack) {
        UpdateAttack();
    } else if (state == State::Return && navMeshAgent &&
               Distance(Object().Position(), initialPosition) <= navMeshAgent->stoppingDistance + arrivalSlack) {
        navMeshAgent->isStopped = true;
        state = State::Wait;
    }
}

void Police::UpdateAttack()
{
    // A suspect that is gone ends the pursuit as the minute's end would, instead of leaving the officer firing at
    // nothing.
    if (!suspect || Time().Now() >= attackEndTime) {
        GoHome();
        return;
    }
    if (Distance(Object().Position(), suspect->Position()) > fireRange) {
        SetDestination(suspect->Position());
        GunFire(false);
    } else {
        GunFire(true);
    }
}

void Police::GoHome()
{
    if (audioSource)
        audioSource->Stop();
    // The agent was released when the pursuit began, so a new destination is enough to make it
    // walk.
    state = State::Return;
    SetDestination(initialPosition);
    GunFire(false);
}

} // namespace vorrel
