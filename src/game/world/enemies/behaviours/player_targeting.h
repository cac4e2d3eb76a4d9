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
