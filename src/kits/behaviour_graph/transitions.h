#pragma once

#include "kits/behaviour_graph/object_slot.h"
#include "kits/behaviour_graph/state_behaviour.h"

namespace vorrel {

/// Leaves the state after a time, which is drawn anew at each entry.
class TimeTransition : public StateBehaviour {
public:
    TimeTransition(float seconds, StateLink link) : TimeTransition(seconds, seconds, std::move(link)) {}
    TimeTransition(float shortestSeconds, float longestSeconds, StateLink link)
        : shortest(shortestSeconds), longest(longestSeconds), next(std::move(link))
    {
    }

protected:
    void OnStateBegin() override;
    void OnStateUpdate() override;

private:
    float shortest;
    float longest;
    StateLink next;
    float wait = 0.0f;
};

/// Fires one link while the target is within a distance, and another while it is beyond. Idle without a target.
class DistanceTransition : public StateBehaviour {
public:
    ObjectSlot target;

    DistanceTransition(float metres, StateLink whenNear, StateLink whenFar = {})
        : distance(metres), nearState(std::move(whenNear)), farState(std::move(whenFar))
    {
    }

protected:
    void OnStateUpdate() override;

private:
    float distance;
    StateLink nearState;
    StateLink farState;
};

} // namespace vorrel
