/*
 * Compares one leg's docked flag with its last value and starts the collected effects when the leg
 * goes from air to ground.
 */
#include "game/mechanisms/walking/step2_event.h"

#include "game/mechanisms/walking/step2.h"

namespace vorrel::strida {

void Step2Event::OnEnabled()
{
    UpdateFromEx::OnEnabled();
    if (!step2)
        step2 = Object().Get<StridaStep2>();
    if (!step2)
        return;
    // A leg already docked at this point starts nothing until it lands again.
    wasAtGround = step2->step.dockedState;
    collected.collect(effects ? *effects : Object(), true);
}

void Step2Event::FixedUpdateMe()
{
    if (!step2)
        return;
    const bool docked = step2->step.dockedState;
    if (!wasAtGround && docked)
        collected.startAll();
    wasAtGround = docked;
}

} // namespace vorrel::strida
