/*
 * Passes state and parameter changes to an Animator and answers questions about its clips by
 * finding states by name in its controller. Without an animator the setters do nothing and the
 * queries give false or 0, as they also do for a state the controller does not know.
 */
#include "game/player/human/animator_manager.h"

#include "engine/time/clock.h"

namespace vorrel::TalvexController {
namespace {

const AnimatorController::State* FindState(const Animator& animator, std::string_view name)
{
    if (!animator.controller)
        return nullptr;
    const int index = animator.controller->FindState(name);
    return index == AnimatorController::none ? nullptr : &animator.controller->States()[std::size_t(index)];
}

} // namespace

void AnimatorManager::OnCreated()
{
    if (!m_Animator)
        m_Animator = Object().Get<Animator>();
}

void AnimatorManager::SetAnimatorState(std::string_view newState, float transitionDuration, int /*layer*/)
{
    if (m_Animator)
        m_Animator->CrossFade(newState, transitionDuration);
}

void AnimatorManager::SetFloatParameter(std::string_view parameter, float value)
{
    if (m_Animator)
        m_Animator->SetFloat(parameter, value);
}

void AnimatorManager::Damp(std::string_view parameter, float value, float dampTime)
{
    if (!m_Animator)
        return;
    const float step = Clock::stepLength;
    const float current = m_Animator->GetFloat(parameter);
    // With a step of 0.02 s and a damp time of 0.1 s, each call closes 0.02 / 0.12, a sixth of the
    // gap. A damp time of 0 or less sets the value at once.
    m_Animator->SetFloat(parameter, dampTime <= 0.0f ? value : Lerp(current, value, step / (dampTime + step)));
}

bool AnimatorManager::HasFinishedAnimation(std::string_view state) const
{
    if (!m_Animator || m_Animator->CurrentState() != state)
        return false;
    const AnimatorController::State* played = FindState(*m_Animator, state);
    // The first motion stands for the whole state, so a state asked about needs at least one
    // motion with a clip.
    return played && !played->motions.front().clip->loops && m_Animator->NormalizedTime() >= 0.9f;
}

float AnimatorManager::StateLength(std::string_view state) const
{
    const AnimatorController::State* played = m_Animator ? FindState(*m_Animator, state) : nullptr;
    return played ? played->motions.front().clip->length : 0.0f;
}

} // namespace vorrel::TalvexController
