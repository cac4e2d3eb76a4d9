#pragma once

#include "kits/behaviour_graph/agent_moves.h"
#include "kits/behaviour_graph/transitions.h"

namespace vorrel {

/// What enemies take for the player: its hit box. Null in a scene without a player.
SceneObject* PlayerTarget();

class AgentLookAtDeer : public AgentLookAtObject {
public:
    using AgentLookAtObject::AgentLookAtObject;

protected:
    void OnStart() override { target.Set(PlayerTarget()); }
};

class DeerDistanceTransition : public DistanceTransition {
public:
    using DistanceTransition::DistanceTransition;

protected:
    void OnStart() override { target.Set(PlayerTarget()); }
};

/// Fires one link while the player lies in a heap and another once it is on its feet: a fair fighter lets a fallen
/// deer get up before it strikes again.
class DeerDownTransition : public StateBehaviour {
public:
    explicit DeerDownTransition(StateLink whileDown, StateLink whenUp = {})
        : downState(std::move(whileDown)), upState(std::move(whenUp))
    {
    }

protected:
    void OnStateUpdate() override;

private:
    StateLink downState;
    StateLink upState;
};

/// Writes the player to a slot; without a player, the graph's own object.
class OutputVorrelTransform : public StateBehaviour {
public:
    explicit OutputVorrelTransform(ObjectSlot slot) : outputSlot(std::move(slot)) {}

protected:
    void OnStateBegin() override;

private:
    ObjectSlot outputSlot;
};

class OutputTargetTransform : public StateBehaviour {
public:
    OutputTargetTransform(SceneObject& object, ObjectSlot slot) : target(object), outputSlot(std::move(slot)) {}

protected:
    void OnStateBegin() override { outputSlot.Set(target.Get()); }

private:
    Ref<SceneObject> target;
    ObjectSlot outputSlot;
};

} // namespace vorrel
