#pragma once

#include "engine/animation/animator.h"
#include "game/player/combat/fighter.h"

namespace vorrel {

/// On an attack state that can be cut short: the blow of the Fighter beside the animator ends with the state.
class StrikeState : public AnimatorStateHook {
public:
    void OnStateExit(Animator& animator) override { animator.Object().Get<Fighter>()->OnHitEventEnd(); }
};

} // namespace vorrel
