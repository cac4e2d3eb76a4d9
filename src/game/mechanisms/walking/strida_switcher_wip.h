#pragma once

#include "game/core/update_from_ex.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace vorrel {
class Animator;
}

namespace vorrel::strida {

class StridaMix;
class StridaRagdollSwitch;
class StridaSkelWithBones;
class StridaStepper5;
class StridaTransformCopier;

/// Switches a walker between its walk, its animations and a ragdoll by keys: E drops it as a ragdoll and E again
/// lets it get up; Q, while it idles, plays a jump whose first and last thirds blend the walk out and back in.
class StridaSwitcherWIP : public UpdateFromEx {
public:
    Ref<StridaMix> animationToRagdoll;
    Ref<StridaMix> allToStepper;
    Ref<StridaRagdollSwitch> ragdoller;
    Ref<StridaStepper5> stepper;
    Ref<Animator> animator;
    Ref<SceneObject> geometry;  ///< The animated visual root.
    Vec3 animationDisplacement; ///< From the walker to `geometry`.
    float reviving = 0;         ///< Seconds before the idle check may end the revival.
    std::vector<Ref<StridaSkelWithBones>> cache1;
    std::vector<Ref<StridaTransformCopier>> cache2;
    /// Optional: a mixer that takes its state 1 just after `ragdoller` has put the parts back where they fell, and
    /// mixes after the other two. A revival starts from the fallen pose and eases into the rise over `fromLimpTime`
    /// seconds, where without it the parts would jump to the rise's first pose.
    Ref<StridaMix> fromLimp;
    float fromLimpTime = 0.5f;

    static std::uint32_t StateHash(std::string_view name);
    static inline const std::uint32_t Idle_simple = StateHash("Idle_simple");
    static inline const std::uint32_t Simple_jump = StateHash("Simple_jump");
    static inline const std::uint32_t Revive = StateHash("Revive");

    void die();
    void revive();
    void beginSimpleJump();
    void turnOnStepper();
    void turnOffStepper();
    bool stepperIsTurnedOn() const;
    void UpdateMe() override;

protected:
    void OnFirstFrame() override;

private:
    void setTransition(float transition);
    void followGeometry() const;
    void blendByState(std::uint32_t state, float normalizedTime) const;
    void easeFromLimp(float dt);

    float fromLimpElapsed = 0;
};

} // namespace vorrel::strida
