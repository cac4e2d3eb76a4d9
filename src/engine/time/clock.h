#pragma once

#include <cstdint>

namespace vorrel {

/// The world's one source of game time and real time, in seconds. Nothing in the game reads the machine's clock, so
/// the same frame lengths give the same run.
class Clock {
public:
    static constexpr float stepLength = 0.02f;

    /// A longer frame slows the game down, so that a slow machine is not buried in physics steps.
    static constexpr float longestFrame = 0.1f;

    /// Game time: it stands still while the game is paused. Inside a physics step it is that step's time.
    float Now() const { return float(PreciseNow()); }
    double PreciseNow() const { return inStep ? steppedTime : gameTime; }

    /// The game time that this frame covers; inside a physics step, the step's length.
    float Delta() const { return inStep ? stepLength : gameDelta; }

    float RealNow() const { return float(realTime); }
    double PreciseRealNow() const { return realTime; }
    float RealDelta() const { return realDelta; }

    /// 0 pauses, 1 is normal speed. A change counts from the next frame.
    float Scale() const { return scale; }
    void SetScale(float newScale) { scale = newScale > 0.0f ? newScale : 0.0f; }

    std::int64_t Frame() const { return frame; }
    std::int64_t StepCount() const { return stepCount; }
    bool InStep() const { return inStep; }

    /// How far game time has got from the last step towards the next, 0..1.
    float StepFraction() const { return float(gameTime - steppedTime) / stepLength; }

    void BeginFrame(double realSeconds);

    /// Enters the next step; false, and back in frame time, when the steps have caught up.
    bool NextStep();

private:
    double gameTime = 0.0;
    double steppedTime = 0.0;
    double realTime = 0.0;
    float gameDelta = 0.0f;
    float realDelta = 0.0f;
    float scale = 1.0f;
    std::int64_t frame = 0;
    std::int64_t stepCount = 0;
    bool inStep = false;
};

/// The clock of the current world.
Clock& Time();

} // namespace vorrel
