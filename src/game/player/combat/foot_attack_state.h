#pragma once

#include "engine/animation/animator.h"

namespace vorrel {

/// Starts the deer's kick with its sound and one of VAttack's effect events.
class FootAttackState : public AnimatorStateHook {
public:
    int effectIndex = 0;

    void OnStateEnter(Animator& animator) override;
};

} // namespace vorrel
