#pragma once

#include "game/player/human/talvex.h"

namespace vorrel::TalvexController {

class AnimatorManager;

/// One thing that the human form can do. At every physics step an idle ability asks TryEnterAbility and a running one
/// TryExitAbility; the engine lets a newcomer take over a running ability only when its IgnoreAbilities lists it.
class ThirdPersonAbility : public UpdateFromEx {
public:
    bool Active = false;
    std::string m_EnterState;                             ///< Animator state played on entry.
    float m_TransitionDuration = 0.1f;                    ///< Seconds.
    Vec3 m_RootMotionMultiplier{1.0f};                    ///< Per axis.
    bool m_FinishOnAnimationEnd = false;                  ///< Stop when the playing state's animation has finished.
    std::vector<Ref<ThirdPersonAbility>> IgnoreAbilities; ///< Running abilities that this one may interrupt.
    bool m_UseRootMotion = true;
    bool m_UseRotationRootMotion = false;
    bool m_UseVerticalRootMotion = false;
    Event<> OnEnterAbilityEvent;
    Event<> OnExitAbilityEvent;

    bool UseRootMotion() const { return m_UseRootMotion; }
    Vec3 RootMotionMultiplier() const { return m_RootMotionMultiplier; }

    virtual bool TryEnterAbility() { return false; }
    virtual void OnEnterAbility();
    virtual void FixedUpdateAbility() {}
    virtual bool TryExitAbility() { return false; }
    virtual void OnExitAbility();
    virtual std::string GetEnterState() { return m_EnterState; }

    /// The arbitration, at every physics step.
    void FixedUpdateMe() override;

protected:
    void OnCreated() override;

    /// Nothing when this state was the last one asked for.
    void SetState(const std::string& newState) { SetState(newState, m_TransitionDuration); }
    void SetState(const std::string& newState, float transitionDuration);

    static Quat GetRotationFromDirection(const Vec3& direction);

    /// Nothing too steep to walk up lies in the way ahead along `direction`.
    bool FreeOnMove(const Vec3& direction) const;

    Talvex& Engine() const { return *m_Engine; }
    AnimatorManager& Animation() const { return *m_AnimatorManager; }

    Ref<Talvex> m_Engine;
    Ref<AnimatorManager> m_AnimatorManager;
    std::string m_CurrentStatePlaying;
};

} // namespace vorrel::TalvexController
