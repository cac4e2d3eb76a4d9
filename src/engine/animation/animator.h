#pragma once

#include "engine/animation/posed_objects.h"
#include "engine/base/event.h"
#include "engine/scene/scene_object.h"

#include <string_view>

namespace vorrel {

class Animator;

/// Behaviour attached to one state of one animator. Disabling the animator fires no exit.
class AnimatorStateHook {
public:
    virtual ~AnimatorStateHook() = default;
    virtual void OnStateEnter(Animator&) {}
    virtual void OnStateUpdate(Animator&) {}
    virtual void OnStateExit(Animator&) {}
};

/// Poses the objects below its own, found by name, from the states of a controller. Unknown states and parameters
/// are ignored. Parameters may be set at any time, also before it has run. Disabled, it holds the pose.
class Animator : public Component {
public:
    ControllerPtr controller;
    float speed = 1.0f;
    bool usesRealTime = false;
    bool applyRootMotion = false;

    /// Beyond this many metres from the camera it poses only every second frame, beyond twice as many every third,
    /// and so on; states, events and root motion stay exact. 0 poses every frame.
    float fullRateDistance = 0.0f;

    /// A state that is fading out reports no more events.
    Event<const AnimationEvent&> clipEvent;

    /// While this has a listener, root motion goes to it, in the world's frame, and not to the object.
    Event<const RootMotion&> rootMoved;

    void SetBool(std::string_view parameter, bool value);
    void SetInt(std::string_view parameter, int value);
    void SetFloat(std::string_view parameter, float value);
    void SetTrigger(std::string_view parameter);
    void ResetTrigger(std::string_view parameter);
    bool GetBool(std::string_view parameter) const;
    int GetInt(std::string_view parameter) const;
    float GetFloat(std::string_view parameter) const;

    /// Jumps without a fade; within the playing state it only seeks. Both take effect when it next animates.
    void Play(std::string_view state, float normalizedTime = 0.0f);
    void CrossFade(std::string_view state, float seconds);

    /// During a cross-fade this is still the old state.
    const std::string& CurrentState() const;
    float NormalizedTime() const;
    bool IsInTransition() const { return playbacks.size() > 1; }

    template <std::derived_from<AnimatorStateHook> T>
    T& AddStateHook(std::string_view state)
    {
        return static_cast<T&>(AdoptStateHook(state, std::make_unique<T>()));
    }

protected:
    void OnAnimate() override;

private:
    struct Request {
        std::string state;
        float normalizedTime;
        float fade;
    };

    struct StateHook {
        std::string state;
        std::unique_ptr<AnimatorStateHook> hook;
    };

    AnimatorStateHook& AdoptStateHook(std::string_view state, std::unique_ptr<AnimatorStateHook> hook);
    void Tell(const AnimatorController::State& state, void (AnimatorStateHook::*call)(Animator&));
    int IndexOf(std::string_view parameter) const;
    void Bind();
    void ServeRequest();
    void TakeTransition();
    bool Holds(const AnimatorController::Condition& condition) const;
    void Enter(int state, float normalizedTime, float fade);
    void DropHiddenStates();
    void MoveRoot();
    void ReportEvents();
    bool IsPoseDue() const;

    ControllerPtr bound; ///< Keeps alive what the playbacks and posed objects point into.
    std::optional<PosedObjects> posed;
    std::vector<StatePlayback> playbacks;    ///< The oldest first.
    std::vector<std::string> parameterNames; ///< Once bound, the controller's come first and in its order.
    std::vector<float> parameterValues;
    std::optional<Request> request;
    std::vector<StateHook> stateHooks;
};

} // namespace vorrel
