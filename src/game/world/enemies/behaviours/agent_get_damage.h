#pragma once

#include "game/world/enemies/enemy_controller.h"
#include "kits/behaviour_graph/state_behaviour.h"

namespace vorrel {

/// Leaves its state after enough hits, or after a quiet spell. The hits add up over all entries of the state.
class AgentGetDamage : public StateBehaviour {
public:
    StateLink _AttackedState;
    StateLink _NotAttackedState;
    Ref<EnemyController> enemyController;
    float duration = 10.0f; ///< Of the quiet spell, in seconds.
    int attackedMoveCount = 1;
    bool isBoss = false; ///< Hides the boss bar again soon after a hit that is not yet enough.

protected:
    void OnStateBegin() override;
    void OnStateUpdate() override;
    void OnStateEnd() override;

private:
    void CountHit();

    float lastAttackedTime = 0.0f;
    int attackedCount = 0;
};

} // namespace vorrel
