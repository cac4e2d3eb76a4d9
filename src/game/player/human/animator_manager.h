#pragma once

#include "engine/animation/animator.h"

namespace vorrel::TalvexController {

/// The human form's one way to its animator: states by name, and the floats that steer the blend trees.
class AnimatorManager : public Component {
public:
    float m_TransitionDuration = 0.1f; ///< Seconds of a cross-fade, and the damping of the steering floats.
    std::string m_ForwardAnimatorParameter = "Forward";
    std::string m_HorizontalAnimatorParameter = "Horizontal";
    std::string m_TurnAnimatorParameter = "Turn";
    Ref<Animator> m_Animator; ///< Found on the same object when created, unless set.

    void SetAnimatorState(std::string_view newState) { SetAnimatorState(newState, m_TransitionDuration, 0); }
    /// Only the base layer exists; `layer` is kept so that callers read as the states are laid out.
    void SetAnimatorState(std::string_view newState, float transitionDuration, int layer);

    void SetForwardParameter(float value) { SetForwardParameter(value, m_TransitionDuration); }
    void SetForwardParameter(float value, float dampTime) { Damp(m_ForwardAnimatorParameter, value, dampTime); }
    void SetHorizontalParameter(float value) { SetHorizontalParameter(value, m_TransitionDuration); }
    void SetHorizontalParameter(float value, float dampTime) { Damp(m_HorizontalAnimatorParameter, value, dampTime); }
    void SetTurnParameter(float value) { SetTurnParameter(value, m_TransitionDuration); }
    void SetTurnParameter(float value, float dampTime) { Damp(m_TurnAnimatorParameter, value, dampTime); }
    void SetFloatParameter(std::string_view parameter, float value);
    void SetFloatParameter(std::string_view parameter, float value, float dampTime) { Damp(parameter, value, dampTime); }

    /// The base layer plays this state, which does not loop, and is at least 0.9 of the way through it.
    bool HasFinishedAnimation(std::string_view state) const;

    /// The clip's length in seconds; 0 for an unknown state.
    float StateLength(std::string_view state) const;

protected:
    void OnCreated() override;

private:
    /// Approaches the value over about `dampTime` seconds of physics steps.
    void Damp(std::string_view parameter, float value, float dampTime);
};

} // namespace vorrel::TalvexController
