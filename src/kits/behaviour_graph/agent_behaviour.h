#pragma once

#include "kits/behaviour_graph/agent_controller.h"
#include "kits/behaviour_graph/state_behaviour.h"

namespace vorrel {

/// A behaviour that works through the AgentController on the graph's object.
class AgentBehaviour : public StateBehaviour {
protected:
    /// Null when the object has none.
    AgentController* Controller()
    {
        if (!controller)
            controller = Object().Get<AgentController>();
        return controller.Get();
    }

private:
    Ref<AgentController> controller;
};

} // namespace vorrel
