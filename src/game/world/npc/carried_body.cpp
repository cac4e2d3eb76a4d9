/*
 * Saves and zeroes the character's toughness and lets its body go limp on grab, then restores both
 * on release.
 */
#include "game/world/npc/carried_body.h"

#include "game/world/npc/npc_root.h"

namespace vorrel {

void CarriedBody::OnCreated()
{
    if (!npc)
        npc = Object().Get<NPCRoot>();
}

void CarriedBody::GrabbedStart()
{
    // A second grab without a release stops here; otherwise it would save the zeroed toughness as
    // the body's own.
    if (!npc || std::exchange(isHeld, true))
        return;
    toughness = std::exchange(npc->toughness, 0.0f);
    npc->noHitEffect = true;
    npc->SetRagdollAlive(false);
}

void CarriedBody::GrabbedFinish()
{
    if (!npc || !std::exchange(isHeld, false))
        return;
    npc->toughness = toughness;
    npc->noHitEffect = false;
    npc->SetRagdollAlive(true); // Refused once its life is gone.
}

} // namespace vorrel
