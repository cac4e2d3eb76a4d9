#pragma once

#include "kits/behaviour_graph/state_behaviour.h"

#include <deque>

namespace vorrel {

/// A named state. Its behaviours run in the order in which they were added.
class GraphState {
public:
    GraphState(BehaviourGraph& owner, std::string stateName) : graph(owner), name(std::move(stateName)) {}

    template <std::derived_from<StateBehaviour> T, class... Args>
    T& Add(Args&&... args)
    {
        StateBehaviour& added = *behaviours.emplace_back(std::make_unique<T>(std::forward<Args>(args)...));
        added.graph = &graph;
        updates.push_back(StateBehaviour::UpdateProbe<T>::Overrides());
        return static_cast<T&>(added);
    }

    const std::string& Name() const { return name; }

    /// Add, for chaining.
    template <std::derived_from<StateBehaviour> T, class... Args>
    GraphState& With(Args&&... args)
    {
        Add<T>(std::forward<Args>(args)...);
        return *this;
    }

private:
    friend class BehaviourGraph;

    BehaviourGraph& graph;
    std::string name;
    std::vector<std::unique_ptr<StateBehaviour>> behaviours;
    /// Whether each behaviour does anything at an update, so that a crowd's frames need not call those that do not.
    std::vector<bool> updates;
};

/// A state machine that decides what its object does. It starts in the state that was added first. Disabling it ends
/// the current state; enabled again, it starts afresh. It stands still while the game is paused.
class BehaviourGraph : public Component {
public:
    GraphState& AddState(std::string name) { return states.emplace_back(*this, std::move(name)); }

    /// Every state, in the order added, for a builder that gives many of them one more behaviour.
    std::deque<GraphState>& States() { return states; }

    /// Ends the current state and begins that one, even if it is the same; from inside a behaviour's hook, as soon as
    /// the hook returns. A graph that is not running begins there when it next does. False for an unknown name.
    bool Jump(std::string_view state);

    /// Empty while it is not running.
    std::string_view CurrentState() const { return current ? std::string_view(current->name) : std::string_view(); }

    /// Game time since the current state began.
    float TimeInState() const;

protected:
    void OnFrame() override;
    void OnDisabled() override;

private:
    friend class StateBehaviour;

    void Start();
    void Settle();
    void EndState();

    std::deque<GraphState> states;
    GraphState* current = nullptr;
    GraphState* next = nullptr;
    std::size_t begunCount = 0; ///< How many of the current state's behaviours have begun.
    float enteredAt = 0.0f;
    bool hasStarted = false;
    bool isInHook = false;
};

} // namespace vorrel
