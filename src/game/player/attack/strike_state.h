#pragma once

#include "engine/animation/animator.h"
#include "game/player/combat/fighter.h"

namespace vorrel {

/// On an attack state that can be cut short: the blow of the Fighter beside the animator ends with the state.
class StrikeState : public AnimatorStateHook {
public:
    void OnStateExit(Animator& animator) override { animator.Object().Get<Fighter>()->OnHitEventEnd(); }
};

/// On an attack state that a blow taken does not cut short: the flinch asked for meanwhile is dropped, so that it does
/// not come belatedly once the attack ends.
class UnflinchingState : public AnimatorStateHook {
public:
    void OnStateUpdate(Animator& animator) override { animator.ResetTrigger("Damaged"); }
};

} // namespace vorrel
