#pragma once

#include "engine/time/routine.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vorrel {

/// A started routine with the routines that it is awaiting, and what the innermost of them waits for.
class RunningRoutine : public Referable {
public:
    enum class Wait { None, Frame, GameTime, RealTime, EndOfFrame, Step };

    RunningRoutine(Routine routine, const void* startedBy);

    void Resume();
    void Stop();
    void Enter(Routine inner);
    void WaitFor(Wait what, double until = 0.0);

    bool IsOver() const { return over; }
    bool IsDue(Wait phase) const;
    bool IsOwnedBy(const void* candidate) const { return owner == candidate; }

private:
    std::vector<Routine> stack;
    const void* owner;
    Wait wait = Wait::None;
    double wakeTime = 0.0;
    std::int64_t waitedInFrame = 0;
    bool executing = false;
    bool over = false;
};

/// Resumes the world's routines, in the order in which they were started.
class RoutineScheduler {
public:
    /// Runs the routine up to its first wait.
    RoutineHandle Start(Routine routine, const void* owner);
    void StopAllOf(const void* owner);

    /// `phase` is Frame (which takes in the timed waits), EndOfFrame or Step.
    void Resume(RunningRoutine::Wait phase);

private:
    std::vector<std::unique_ptr<RunningRoutine>> routines;
};

} // namespace vorrel
