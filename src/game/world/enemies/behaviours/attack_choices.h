#pragma once

#include "kits/behaviour_graph/object_slot.h"
#include "kits/behaviour_graph/state_behaviour.h"

namespace vorrel {

/// Fires the next of its links at each entry, round and round.
class OrderTransition : public StateBehaviour {
public:
    explicit OrderTransition(std::vector<StateLink> links) : States(std::move(links)) {}

protected:
    void OnStateBegin() override;

private:
    std::vector<StateLink> States;
    std::size_t currentIndex = 0;
};

/// Missiles from afar. Nearer, a coin decides between missiles and a summons, and nearest between them and a blast.
class SheepMuscleTransition : public StateBehaviour {
public:
    StateLink _MissileState;
    StateLink _SpawnState;
    StateLink _ExplosionState;
    ObjectSlot _Target;
    float distance_Missle = 0.0f;
    float distance_Spawn = 0.0f;

protected:
    void OnStateBegin() override;
};

} // namespace vorrel
