#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/animation/pose.h"

#include <span>

namespace vorrel {

/// One run of one state: how far it has played and faded in. The animator's own.
class StatePlayback {
public:
    StatePlayback(const AnimatorController::State& played, float normalizedTime, float fadeSeconds);

    const AnimatorController::State& State() const { return *state; }
    float NormalizedTime() const { return float(phase); }

    /// How much it hides the states that were playing before it, 0..1.
    float Weight() const { return elapsed >= fade ? 1.0f : SmoothStep(0.0f, fade, float(elapsed)); }
    bool HasFadedIn() const { return elapsed >= fade; }

    void Seek(float normalizedTime) { phase = lastPhase = normalizedTime; }

    /// `parameters` are in the controller's order.
    void Advance(float seconds, std::span<const float> parameters);

    /// Of the last Advance; the motion is in the body's frame.
    void CollectEvents(std::vector<AnimationEvent>& passed) const;
    RootMotion Travelled() const;

    /// `spare` is only worked in.
    void Sample(const Pose& rest, Pose& pose, Pose& spare) const;

private:
    using Motion = AnimatorController::Motion;

    const Motion& Lower() const { return state->motions[lower]; }
    const Motion& Upper() const { return state->motions[std::min(lower + 1, state->motions.size() - 1)]; }
    bool KeepsOwnTime(const Motion& motion) const;
    void ChooseMotions(float value);
    float CyclesPerSecond(float value) const;
    void SampleMotion(const Motion& motion, const Pose& rest, Pose& pose) const;

    const AnimatorController::State* state;
    double phase;
    double lastPhase;
    double elapsed = 0.0;
    float fade;
    std::size_t lower = 0;
    float upperWeight = 0.0f;
    float addedAmount = 0.0f;
};

} // namespace vorrel
