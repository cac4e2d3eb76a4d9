#include "game/world/npc/npc_body_waker.h"

#include "engine/time/clock.h"
#include "game/player/vorrel_manager.h"

namespace vorrel {

void NPCBodyWaker::UpdateMe()
{
    untilCheck -= Time().Delta();
    if (untilCheck > 0.0f || !puppet)
        return;
    untilCheck = checkInterval;
    const float reach = wakeDistance * std::max(1.0f, puppet->Object().WorldScale().y);
    const bool isNear = VorrelManager::Instance() && Distance(VorrelManager::VPosition(), Object().Position()) < reach;
    // One that is down stays in the simulation until it has got up again.
    if (isNear)
        puppet->SetMode(Puppet::Mode::Active);
    else if (puppet->GetBalance() == Puppet::Balance::Standing)
        puppet->SetMode(Puppet::Mode::Kinematic);
}

} // namespace vorrel
