/*
 * Polls the enemy on state updates and takes its link once the pushing has ended; without an enemy
 * it stays put.
 */
#include "game/world/enemies/behaviours/pushing_transition.h"

#include "game/world/enemies/enemy_controller.h"

namespace vorrel {

void PushingTransition::OnStateUpdate()
{
    if (enemyController && !enemyController->IsPushing())
        Transition(link);
}

} // namespace vorrel
