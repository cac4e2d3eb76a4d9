/*
 * Turns each co_await into a wait noted on the RunningRoutine, then suspends the coroutine. The
 * scheduler reads that note to decide when to resume it.
 */
#include "engine/time/routine.h"

#include "engine/time/clock.h"
#include "engine/time/routine_scheduler.h"

namespace vorrel {

using Wait = RunningRoutine::Wait;

std::suspend_always Routine::promise_type::await_transform(NextFrame)
{
    running->WaitFor(Wait::Frame);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(EndOfFrame)
{
    running->WaitFor(Wait::EndOfFrame);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(NextStep)
{
    running->WaitFor(Wait::Step);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Seconds wait)
{
    // Within a physics step PreciseNow is the step's time, so the wait counts from there.
    running->WaitFor(Wait::GameTime, Time().PreciseNow() + wait.length);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(RealSeconds wait)
{
    running->WaitFor(Wait::RealTime, Time().PreciseRealNow() + wait.length);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine inner)
{
    // No wait is noted here, so the loop in RunningRoutine::Resume goes straight on into the inner
    // routine.
    running->Enter(std::move(inner));
    return {};
}

bool RoutineHandle::IsRunning() const
{
    return routine && !routine->IsOver();
}

void RoutineHandle::Stop()
{
    if (routine)
        routine->Stop();
}

} // namespace vorrel
