/*
 * Passes an animation state's entry and exit on to the StridaRagdollSwitch of the animator's
 * object, and does nothing when it has none.
 */
#include "game/mechanisms/walking/ragdoll_starter.h"

#include "game/mechanisms/walking/strida_ragdoll_switch.h"

namespace vorrel::strida {

void RagdollStarter::OnStateEnter(Animator& animator)
{
    if (auto* ragdoll = animator.Object().Get<StridaRagdollSwitch>())
        ragdoll->startRagdoll();
}

void RagdollStarter::OnStateExit(Animator& animator)
{
    if (auto* ragdoll = animator.Object().Get<StridaRagdollSwitch>())
        ragdoll->stopRagdoll();
}

} // namespace vorrel::strida
