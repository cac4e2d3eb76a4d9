#pragma once

#include "engine/animation/animator.h"
#include "game/audio/sound_manager.h"

namespace vorrel {

/// Plays a sound whenever its animator state is entered.
class SEBehavior : public AnimatorStateHook {
public:
    SoundIndex index{};

    void OnStateEnter(Animator&) override { SoundManager::PlaySound(index); }
};

} // namespace vorrel
