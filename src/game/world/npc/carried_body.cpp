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
    if (npc)
        npc->SetRagdollAlive(false);
}

void CarriedBody::GrabbedFinish()
{
    if (npc)
        npc->SetRagdollAlive(true); // Refused once its life is gone.
}

} // namespace vorrel
