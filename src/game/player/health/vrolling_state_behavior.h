#pragma once

#include "engine/animation/animator.h"
#include "game/player/health/vhitbox.h"
#include "game/player/vorrel_manager.h"

namespace vorrel {

/// On the deer's roll state: a roll dodges attacks.
class VRollingStateBehavior : public AnimatorStateHook {
public:
    void OnStateEnter(Animator&) override { VorrelManager::Instance()->VHitboxScript->BeInvincible(); }
};

} // namespace vorrel
