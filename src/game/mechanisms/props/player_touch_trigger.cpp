/*
 * Fires an animator trigger on the player's touch.
 */
#include "game/mechanisms/props/player_touch_trigger.h"

#include "engine/physics/collider.h"
#include "game/player/vorrel_manager.h"

namespace vorrel {

void PlayerTouchTrigger::OnTriggerEnter(Collider& other)
{
    if (!animator || trigger.empty() || !other.Object().GetInParents<VorrelManager>())
        return;
    // An empty readyState lets every touch through, whatever is playing.
    if (readyState.empty() || animator->CurrentState() == readyState)
        animator->SetTrigger(trigger);
}

} // namespace vorrel
