#pragma once

#include "kits/behaviour_graph/agent_behaviour.h"
#include "kits/behaviour_graph/object_slot.h"

namespace vorrel {

/// Walks somewhere for as long as its state lasts, and picks its goal anew at intervals.
class AgentMove : public AgentBehaviour {
protected:
    /// Speed in m/s, distance in metres, interval in seconds.
    AgentMove(float moveSpeed, float stopAt, float goalInterval)
        : speed(moveSpeed), stoppingDistance(stopAt), interval(goalInterval)
    {
    }

    /// Nothing leaves it on its way to the last one.
    virtual std::optional<Vec3> PickGoal() = 0;

    void OnStateBegin() override;
    void OnStateUpdate() override;
    void OnStateEnd() override;

private:
    void HeadForGoal();

    float speed;
    float stoppingDistance;
    float interval;
    float nextPickTime = 0.0f;
};

/// Follows the target.
class AgentMoveToObject : public AgentMove {
public:
    AgentMoveToObject(ObjectSlot followed, float moveSpeed, float stopAt);

protected:
    std::optional<Vec3> PickGoal() override;

private:
    ObjectSlot target;
};

/// Runs from the target, and along whatever stands in its way.
class AgentEscape : public AgentMove {
public:
    AgentEscape(ObjectSlot feared, float moveSpeed);

protected:
    std::optional<Vec3> PickGoal() override;

private:
    ObjectSlot threat;
};

/// Strolls to a place off the road, within a radius of where the object stood at first, then fires its link.
class AgentWander : public AgentMove {
public:
    AgentWander(float homeRadius, float moveSpeed, StateLink whenThere);

protected:
    std::optional<Vec3> PickGoal() override;
    void OnStart() override;
    void OnStateUpdate() override;

private:
    float radius;
    StateLink arrived;
    Vec3 home;
};

/// Turns the object to face the target.
class AgentLookAtObject : public AgentBehaviour {
public:
    ObjectSlot target;

    /// In degrees a second.
    explicit AgentLookAtObject(float turnSpeed) : angularSpeed(turnSpeed) {}

protected:
    void OnStateUpdate() override;

private:
    float angularSpeed;
};

} // namespace vorrel
