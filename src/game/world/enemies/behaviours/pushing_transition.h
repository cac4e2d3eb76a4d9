#pragma once

#include "kits/behaviour_graph/state_behaviour.h"

namespace vorrel {

class EnemyController;

/// Leaves its state once the enemy has stopped pushing its carrier. A graph starts afresh in its first state when the
/// enemy gets up from a fall, and a pusher that lies off its bar has nothing left to push.
class PushingTransition : public StateBehaviour {
public:
    PushingTransition(Ref<EnemyController> body, StateLink next) : enemyController(body), link(std::move(next)) {}

protected:
    void OnStateUpdate() override;

private:
    Ref<EnemyController> enemyController;
    StateLink link;
};

} // namespace vorrel
