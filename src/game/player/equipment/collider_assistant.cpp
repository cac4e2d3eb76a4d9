/*
 * Looks up the collider beside it each time it is enabled; both switches do nothing while none was
 * found.
 */
#include "game/player/equipment/collider_assistant.h"

namespace vorrel {

void Collider_Assistant::OnEnabled()
{
    this_collider = Object().Get<Collider>();
}

void Collider_Assistant::Enable_Collider(bool b)
{
    if (this_collider)
        this_collider->SetEnabled(b);
}

void Collider_Assistant::Trigger_Switch(bool b)
{
    if (this_collider)
        this_collider->SetTrigger(b);
}

} // namespace vorrel
