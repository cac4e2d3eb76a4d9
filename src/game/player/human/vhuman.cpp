/*
 * Switches the human body between simulated and carried, shows its look by the player's state and
 * starts its animations. Greet and Dance go through CanAnimCheck, which changes the state and
 * raises IsPlayingAnim; VHumanBehaviour lowers the flag again when the animator enters a state
 * that carries it. While the flag is up, Attack does nothing.
 */
#include "game/player/human/vhuman.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/player/human/talvex.h"
#include "game/player/vorrel_manager.h"

namespace vorrel {

void VHuman::OnCreated()
{
    UpdateFromEx::OnCreated();
    if (!Animator)
        Animator = Object().Get<vorrel::Animator>();
    if (!Rigidbody)
        Rigidbody = Object().Get<vorrel::Rigidbody>();
    if (VorrelManager* hub = VorrelManager::Instance()) {
        hub->CurrentSTATE.mChanged.Add(*this, &VHuman::ShowLook);
        // The handler hears only of later changes, so the present state is shown once by hand.
        ShowLook(hub->CurrentSTATE.Value());
    }
}

void VHuman::OnDisabled()
{
    UpdateFromEx::OnDisabled();
    if (VorrelManager* hub = VorrelManager::Instance())
        hub->CurrentSTATE.mChanged.Remove(*this, &VHuman::ShowLook);
}

void VHuman::ShowLook(VSTATE state)
{
    if (look)
        look->SetActive(state == VSTATE::Human);
}

void VHuman::Attack()
{
    if (IsPlayingAnim || !Animator)
        return;
    Animator->SetBool("IsAttacking", true);
}

void VHuman::Greet()
{
    if (CanAnimCheck())
        Animator->SetTrigger("Greet");
}

void VHuman::Dance()
{
    if (CanAnimCheck())
        Animator->SetTrigger("Dance");
}

// More than a check: a true result has already set the state to Human and raised IsPlayingAnim, so
// the caller must set its trigger at once.
bool VHuman::CanAnimCheck()
{
    if (!VorrelManager::StateIsNormalOrHuman() || !Animator)
        return false;
    VorrelManager::Instance()->CurrentSTATE.SetValueIfNotEqual(VSTATE::Human);
    IsPlayingAnim = true;
    return true;
}

void VHuman::Activate(bool activate)
{
    if (!activate) {
        // A climb holds the body without gravity; it must not outlast the human form.
        if (auto* engine = Object().Get<TalvexController::Talvex>())
            engine->ExitActiveAbility();
    }
    if (Rigidbody) {
        Rigidbody->SetKinematic(!activate);
        // Set in both directions, because a climb may have left gravity off.
        Rigidbody->SetUseGravity(true);
        if (!activate)
            Rigidbody->SetVelocity({});
    }
    if (body)
        body->SetEnabled(activate);
}

void VHumanBehaviour::OnStateEnter(vorrel::Animator&)
{
    if (const VorrelManager* hub = VorrelManager::Instance(); hub && hub->VHumanScript)
        hub->VHumanScript->IsPlayingAnim = false;
}

} // namespace vorrel
