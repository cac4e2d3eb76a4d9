/*
 * On the first frame it fills an unset target from the player's hitbox, and disables itself if
 * there is still none.
 */
#include "game/world/npc/look_at_deer.h"

#include "game/player/health/vhitbox.h"
#include "game/player/vorrel_manager.h"

namespace vorrel {

void LookAtDeer::OnFirstFrame()
{
    if (!target) {
        if (const VorrelManager* player = VorrelManager::Instance(); player && player->VHitboxScript)
            target = player->VHitboxScript->Object();
    }
    if (!target)
        SetEnabled(false);
}

} // namespace vorrel
