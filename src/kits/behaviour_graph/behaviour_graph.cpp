/*
 * Runs one state at a time: a frame updates the current behaviours, then Settle carries out a
 * requested change. Jump records the target and settles at once only if a state is current and no
 * hook is running, so a state does not end in the middle of its own loop.
 */
#include "kits/behaviour_graph/behaviour_graph.h"

#include "engine/time/clock.h"

namespace vorrel {
namespace {

/// States that only pass on to each other go on in the next frame, in place of hanging the game.
constexpr int mostTransitionsAtOnce = 16;

} // namespace

bool BehaviourGraph::Jump(std::string_view state)
{
    const auto found = std::ranges::find(states, state, &GraphState::name);
    if (found == states.end())
        return false;
    next = &*found;
    if (current && !isInHook)
        Settle();
    return true;
}

float BehaviourGraph::TimeInState() const
{
    return Time().Now() - enteredAt;
}

void BehaviourGraph::OnFrame()
{
    if (states.empty() || Time().Delta() == 0.0f)
        return;
    if (current) {
        isInHook = true;
        for (std::size_t i = 0; i < begunCount && !next; ++i) {
            if (current->updates[i])
                current->behaviours[i]->OnStateUpdate();
        }
    } else {
        Start();
    }
    Settle();
}

void BehaviourGraph::OnDisabled()
{
    const bool wasInHook = std::exchange(isInHook, true);
    EndState();
    // Dropped, so that a jump asked for by an end hook does not replace the first state when the
    // graph is enabled again.
    next = nullptr;
    isInHook = wasInHook;
}

void BehaviourGraph::Start()
{
    if (!next)
        next = &states.front();
    if (std::exchange(hasStarted, true))
        return;
    // There is no current state yet, so a Jump from OnStart only changes where the graph begins.
    for (const GraphState& state : states) {
        for (const auto& behaviour : state.behaviours)
            behaviour->OnStart();
    }
}

void BehaviourGraph::Settle()
{
    isInHook = true;
    for (int count = 0; next && count < mostTransitionsAtOnce; ++count) {
        EndState();
        current = std::exchange(next, nullptr);
        enteredAt = Time().Now();
        // A jump from a begin hook stops the round. If the second of three behaviours jumps,
        // begunCount is 2, and the third gets neither a begin nor an end.
        while (current && !next && begunCount < current->behaviours.size())
            current->behaviours[begunCount++]->OnStateBegin();
    }
    isInHook = false;
}

void BehaviourGraph::EndState()
{
    const GraphState* ending = std::exchange(current, nullptr);
    const std::size_t count = std::exchange(begunCount, 0);
    for (std::size_t i = 0; i < count; ++i)
        ending->behaviours[i]->OnStateEnd();
}

} // namespace vorrel
