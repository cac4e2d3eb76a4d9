#pragma once

#include "engine/base/event.h"
#include "engine/scene/scene_object.h"

#include <string_view>

namespace vorrel {

class Animator;
class AnimatorController;

/// Behaviour attached to one state of one animator. Disabling the animator fires no exit.
class AnimatorStateHook {
public:
    virtual ~AnimatorStateHook() = default;
    virtual void OnStateEnter(Animator&) {}
    virtual void OnStateUpdate(Animator&) {}
    virtual void OnStateExit(Animator&) {}
};

/// A mark in a clip, reported when playing passes it.
struct AnimationEvent {
    std::string name;
    int number = 0;
};

/// How far a frame's animation carries the whole body, in the world.
struct RootMotion {
    Vec3 movement;
    Quat turn;
};

/// Poses the objects below its own, found by name, from the states of a controller. Unknown states and parameters
/// are ignored. Parameters may be set at any time, also before it has run. Disabled, it holds the pose.
class Animator : public Component {
public:
    std::shared_ptr<const AnimatorController> controller;
    float speed = 1.0f;
    bool usesRealTime = false;
    bool applyRootMotion = false;

    Event<const AnimationEvent&> clipEvent;

    /// While this has a listener, root motion goes to it and not to the object.
    Event<const RootMotion&> rootMoved;

    void SetBool(std::string_view parameter, bool value);
    void SetInt(std::string_view parameter, int value);
    void SetFloat(std::string_view parameter, float value);
    void SetTrigger(std::string_view parameter);
    void ResetTrigger(std::string_view parameter);
    bool GetBool(std::string_view parameter) const;
    int GetInt(std::string_view parameter) const;
    float GetFloat(std::string_view parameter) const;

    /// Jumps without a fade.
    void Play(std::string_view state, float normalizedTime = 0.0f);
    void CrossFade(std::string_view state, float seconds);

    /// During a cross-fade this is still the old state.
    const std::string& CurrentState() const;
    float NormalizedTime() const;
    bool IsInTransition() const;

    template <std::derived_from<AnimatorStateHook> T>
    T& AddStateHook(std::string_view state)
    {
        return static_cast<T&>(AdoptStateHook(state, std::make_unique<T>()));
    }

private:
    AnimatorStateHook& AdoptStateHook(std::string_view state, std::unique_ptr<AnimatorStateHook> hook);
};

} // namespace vorrel
