#pragma once

#include "engine/base/ref.h"
#include "engine/time/routine.h"

#include <array>
#include <cstdint>
#include <functional>
#include <type_traits>

namespace vorrel {

class Collider;
class SceneObject;
struct Collision;

/// The hooks that cost something to deliver. A component gets only those that its class overrides.
enum class Hook {
    Step,
    Frame,
    Direct,
    Animate,
    SolveIk,
    MapPuppet,
    LateFrame,
    Present,
    FirstFrame,
    Moved,
    Reparented,
    TriggerEnter,
    TriggerStay,
    TriggerExit,
    CollisionEnter,
    CollisionStay,
    CollisionExit,
};

/// The first hooks, up to Present, are called on every running component in turn.
constexpr int walkedHookCount = int(Hook::Present) + 1;

/// One piece of an object's behaviour. Make it with `SceneObject::Add`, fill its public fields, and override the hooks
/// that it needs as protected members. Leave the constructor alone: the object is not known there yet.
class Component : public Referable {
public:
    virtual ~Component() = default;

    SceneObject& Object() const { return *ownObject; }

    bool IsEnabled() const { return enabledFlag; }
    void SetEnabled(bool isEnabled);

    /// Between OnEnabled and OnDisabled: enabled, on an active object, and not removed.
    bool IsActiveAndEnabled() const { return runningFlag; }

    /// Stops the component at once and frees it at the end of the frame. Its object stays.
    void RemoveFromObject();
    bool IsRemoved() const { return removedFlag; }

    /// Runs the routine up to its first wait. It ends when the object is deactivated or the component goes, but not
    /// when the component is only disabled. On an inactive object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// A routine that waits and then calls the function.
    RoutineHandle After(Seconds wait, std::function<void()> action);
    RoutineHandle After(RealSeconds wait, std::function<void()> action);

    bool Overrides(Hook hook) const { return hookBits >> int(hook) & 1; }

protected:
    /// Once, when the object is first active, after the whole template or scene has been built.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, before the first step or frame in which the component runs.
    virtual void OnFirstFrame() {}
    virtual void OnDisabled() {}
    /// Only if OnCreated ran. Everything else that goes with it can still be reached.
    virtual void OnDestroyed() {}

    // In the order of a frame.
    virtual void OnStep() {}
    virtual void OnFrame() {}
    virtual void OnDirect() {}  ///< Timelines set up the frame's animation.
    virtual void OnAnimate() {} ///< Animators pose skeletons.
    virtual void OnSolveIk() {}
    virtual void OnMapPuppet() {}
    virtual void OnLateFrame() {}
    virtual void OnPresent() {} ///< Poses are final: lenses, particles, trails and followers catch up.

    /// The world pose changed for the first time since it was last read. Only take note here; do not read poses.
    virtual void OnMoved() {}
    /// The object, or one above it, has a new parent.
    virtual void OnReparented() {}

    // After a physics step, on the collider's object and on the object of the body that it belongs to.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

private:
    friend class SceneObject;
    friend class Lifecycle;
    friend class ContactDispatcher;

    /// Derives from T to be allowed a look at its protected hooks. An override changes the member pointer's type.
    template <class T>
    struct HookProbe : T {
        template <class Owner, class... Args>
        static constexpr std::uint32_t Bit(Hook hook, void (Owner::*)(Args...))
        {
            return std::is_same_v<Owner, Component> ? 0u : 1u << int(hook);
        }

        static constexpr std::uint32_t Bits()
        {
            using P = HookProbe;
            return Bit(Hook::Step, &P::OnStep) | Bit(Hook::Frame, &P::OnFrame) | Bit(Hook::Direct, &P::OnDirect) |
                   Bit(Hook::Animate, &P::OnAnimate) | Bit(Hook::SolveIk, &P::OnSolveIk) |
                   Bit(Hook::MapPuppet, &P::OnMapPuppet) | Bit(Hook::LateFrame, &P::OnLateFrame) |
                   Bit(Hook::Present, &P::OnPresent) | Bit(Hook::FirstFrame, &P::OnFirstFrame) |
                   Bit(Hook::Moved, &P::OnMoved) | Bit(Hook::Reparented, &P::OnReparented) |
                   Bit(Hook::TriggerEnter, &P::OnTriggerEnter) | Bit(Hook::TriggerStay, &P::OnTriggerStay) |
                   Bit(Hook::TriggerExit, &P::OnTriggerExit) | Bit(Hook::CollisionEnter, &P::OnCollisionEnter) |
                   Bit(Hook::CollisionStay, &P::OnCollisionStay) | Bit(Hook::CollisionExit, &P::OnCollisionExit);
        }
    };

    SceneObject* ownObject = nullptr;
    std::uint32_t hookBits = 0;
    std::array<int, walkedHookCount> walkSlots{};
    bool enabledFlag = true;
    bool heldFlag = false; ///< Its template or scene is still being built.
    bool createdFlag = false;
    bool runningFlag = false;
    bool startedFlag = false;
    bool removedFlag = false;
    bool finishedFlag = false;
    bool hasRoutines = false;
};

} // namespace vorrel
