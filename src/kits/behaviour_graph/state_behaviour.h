#pragma once

#include "engine/scene/scene_object.h"

namespace vorrel {

class BehaviourGraph;

/// The name of the state that a behaviour leads on to. An empty one is not connected.
using StateLink = std::string;

/// One thing that a state of a BehaviourGraph does. It lives as long as the graph, and keeps its fields between
/// entries of its state.
class StateBehaviour : public Referable {
public:
    virtual ~StateBehaviour() = default;

protected:
    /// Once, before the graph enters its first state.
    virtual void OnStart() {}
    virtual void OnStateBegin() {}
    virtual void OnStateUpdate() {}
    virtual void OnStateEnd() {}

    BehaviourGraph& Graph() const { return *graph; }
    SceneObject& Object() const;

    /// Leaves the state. Of several links fired in one round of hooks the first wins.
    void Transition(const StateLink& link);

private:
    friend class BehaviourGraph;
    friend class GraphState;

    /// Derives from T to be allowed a look at its protected hooks. An override changes the member pointer's type.
    template <class T>
    struct UpdateProbe : T {
        template <class Owner>
        static constexpr bool IsOwnedBelow(void (Owner::*)())
        {
            return !std::is_same_v<Owner, StateBehaviour>;
        }

        static constexpr bool Overrides() { return IsOwnedBelow(&UpdateProbe::OnStateUpdate); }
    };

    BehaviourGraph* graph = nullptr;
};

} // namespace vorrel
