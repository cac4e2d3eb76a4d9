#pragma once

#include "engine/animation/animator.h"
#include "game/player/neck/head_controller.h"
#include "game/player/vorrel_manager.h"

namespace vorrel {

/// On the deer's get-up state: hands the body back to the player when the state is left.
class AnimStateBehavior : public AnimatorStateHook {
public:
    Event<> EnterEvents;
    Event<> UpdateEvents;
    Event<> ExitEvents;

    void OnStateEnter(Animator&) override { EnterEvents(); }
    void OnStateUpdate(Animator&) override { UpdateEvents(); }

    void OnStateExit(Animator&) override
    {
        /// Named by the design; nothing in the game calls it yet.
        ExitEvents();
        VorrelManager::Instance()->HeadControllerScript->GetUpFinished();
    }
};

} // namespace vorrel
