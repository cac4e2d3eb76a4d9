#pragma once

#include "engine/animation/animator.h"

// Hooks for the states of an enemy's animator. Each works on the animator's own object, and skips what is not there.
namespace vorrel {

/// Jumps the behaviour graph when the animation begins.
class GraphStateChanger : public AnimatorStateHook {
public:
    std::string StateName;

    void OnStateEnter(Animator& animator) override;
};

/// Switches the hit volumes off when the animation begins.
class AttackFinishedState : public AnimatorStateHook {
public:
    void OnStateEnter(Animator& animator) override;
};

/// Switches the hit volumes off when the animation ends.
class AttackStateMachineBehaviour : public AnimatorStateHook {
public:
    void OnStateExit(Animator& animator) override;
};

/// Holds the agent still during the animation.
class AgentStopBehavior : public AnimatorStateHook {
public:
    void OnStateEnter(Animator& animator) override;
    void OnStateExit(Animator& animator) override;
};

} // namespace vorrel
