/*
 * Sets an agent's mode, or fires the link that belongs to it; without an EnemyAgentController
 * neither happens.
 */
#include "game/world/enemies/behaviours/mode_behaviours.h"

namespace vorrel {

void AgentModeChange::OnStateBegin()
{
    if (Modes())
        Modes()->SetAgentMode(newMode);
}

void AgentModeTransition::OnStateBegin()
{
    // The mode is the index, so the order must match the enum: Attack is 2 and takes the third
    // link.
    const std::array byMode{&_State_Idle, &_State_Escape, &_State_Attack, &_State_Follow, &_State_Greet, &_State_Dance};
    if (Modes())
        Transition(*byMode[int(Modes()->AgentMode())]);
}

} // namespace vorrel
