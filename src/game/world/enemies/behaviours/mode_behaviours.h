#pragma once

#include "game/world/enemies/enemy_agent_controller.h"
#include "kits/behaviour_graph/agent_behaviour.h"

namespace vorrel {

/// A behaviour that reads or sets the mode of an EnemyAgentController.
class AgentModeBehaviour : public AgentBehaviour {
protected:
    /// Null when the controller is a plain one.
    EnemyAgentController* Modes() { return dynamic_cast<EnemyAgentController*>(Controller()); }
};

class AgentModeChange : public AgentModeBehaviour {
public:
    explicit AgentModeChange(AgentMode mode) : newMode(mode) {}

protected:
    void OnStateBegin() override;

private:
    AgentMode newMode;
};

/// Fires the link of the current mode.
class AgentModeTransition : public AgentModeBehaviour {
public:
    StateLink _State_Idle;
    StateLink _State_Escape;
    StateLink _State_Attack;
    StateLink _State_Follow;
    StateLink _State_Greet;
    StateLink _State_Dance;

protected:
    void OnStateBegin() override;
};

class AgentFriendTransition : public AgentModeBehaviour {
public:
    AgentFriendTransition(StateLink asFriend, StateLink asEnemy)
        : _State_Friend(std::move(asFriend)), _State_Enemy(std::move(asEnemy))
    {
    }

protected:
    void OnStateBegin() override { Transition(Modes() && Modes()->IsFriend() ? _State_Friend : _State_Enemy); }

private:
    StateLink _State_Friend;
    StateLink _State_Enemy;
};

} // namespace vorrel
