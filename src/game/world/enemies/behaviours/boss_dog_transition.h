#pragma once

#include "kits/behaviour_graph/state_behaviour.h"

namespace vorrel {

/// Chooses the dog boss's next attack: an arm whose car is smashed always punches long, so that its switch comes into
/// reach; else a punch of a whole arm, both fists or a stamp.
class BossDogTransition : public StateBehaviour {
public:
    StateLink _FootAttackState;
    StateLink _PunchState_Both;
    StateLink _PunchState_L;
    StateLink _PunchState_R;
    StateLink _PunchState_L_Long;
    StateLink _PunchState_R_Long;

protected:
    void OnStateBegin() override;
};

} // namespace vorrel
