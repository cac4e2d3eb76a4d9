#pragma once

#include "engine/animation/animator.h"

namespace vorrel::strida {

/// Lets an animation state drive the ragdoll switch on the animator's object: a ragdoll while the state plays.
class RagdollStarter : public AnimatorStateHook {
public:
    void OnStateEnter(Animator& animator) override;
    void OnStateExit(Animator& animator) override;
};

} // namespace vorrel::strida
