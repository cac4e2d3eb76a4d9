/*
 * Reaches the object and other states through the graph, which GraphState::Add sets after
 * construction, so a constructor can use neither.
 */
#include "kits/behaviour_graph/state_behaviour.h"

#include "engine/base/log.h"
#include "kits/behaviour_graph/behaviour_graph.h"

namespace vorrel {

SceneObject& StateBehaviour::Object() const
{
    return graph->Object();
}

void StateBehaviour::Transition(const StateLink& link)
{
    // A jump already pending is kept; an unknown name only logs.
    if (!link.empty() && !graph->next && !graph->Jump(link))
        LogWarning("{}: a link leads to the unknown state {}", Object().name, link);
}

} // namespace vorrel
