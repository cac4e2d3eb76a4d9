#pragma once

#include "engine/animation/animator.h"

namespace vorrel {

/// On the dog boss's punching animations: whatever ends them, the arms come home.
class BossDogArmTransition : public AnimatorStateHook {
public:
    void OnStateExit(Animator& animator) override;
};

} // namespace vorrel
