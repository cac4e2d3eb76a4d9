/*
 * Fires links from the update hook, once a wait is over or by how far off a target is.
 */
#include "kits/behaviour_graph/transitions.h"

#include "engine/scene/world.h"
#include "kits/behaviour_graph/behaviour_graph.h"

namespace vorrel {

void TimeTransition::OnStateBegin()
{
    wait = Random().Range(shortest, longest);
}

void TimeTransition::OnStateUpdate()
{
    if (Graph().TimeInState() >= wait)
        Transition(next);
}

void DistanceTransition::OnStateUpdate()
{
    // Exactly at the distance counts as near; an empty link leaves the state running.
    if (const SceneObject* other = target.Get())
        Transition(Distance(Object().Position(), other->Position()) <= distance ? nearState : farState);
}

} // namespace vorrel
