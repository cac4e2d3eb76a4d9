/*
 * Runs each routine as a stack of coroutines, of which only the innermost is resumed. Start takes
 * one to its first wait; after that, Resume wakes those whose noted wait is due in the given phase
 * and then drops those that are over.
 */
#include "engine/time/routine_scheduler.h"

#include "engine/time/clock.h"

namespace vorrel {
namespace {

/// Keeps a wait of a whole number of frames from lasting one more through rounding.
constexpr double timeSlack = 1e-6;

} // namespace

RunningRoutine::RunningRoutine(Routine routine, const void* startedBy) : owner(startedBy)
{
    Enter(std::move(routine));
}

void RunningRoutine::Enter(Routine inner)
{
    inner.handle.promise().running = this;
    stack.push_back(std::move(inner));
}

void RunningRoutine::WaitFor(Wait what, double until)
{
    wait = what;
    wakeTime = until - timeSlack;
    waitedInFrame = Time().Frame();
}

void RunningRoutine::Resume()
{
    wait = Wait::None;
    executing = true;
    // A pass that leaves no wait has either entered an inner routine or finished one, so the new
    // top of the stack runs at once.
    while (!over && wait == Wait::None) {
        // The handle is copied, since entering a routine may move the stack's elements.
        const Routine::Handle innermost = stack.back().handle;
        innermost.resume();
        if (innermost.done())
            stack.pop_back();
        over = over || stack.empty();
    }
    executing = false;
    if (over)
        Stop();
}

void RunningRoutine::Stop()
{
    over = true;
    // A running coroutine must not be destroyed, so one that stops itself keeps its stack until
    // Resume calls Stop again.
    while (!executing && !stack.empty())
        stack.pop_back();
}

bool RunningRoutine::IsDue(Wait phase) const
{
    if (over)
        return false;
    if (phase != Wait::Frame)
        return wait == phase;
    const Clock& clock = Time();
    // The frame must have moved on, so even a wait of zero seconds lasts until the next one.
    return clock.Frame() > waitedInFrame &&
           (wait == Wait::Frame || (wait == Wait::GameTime && clock.PreciseNow() >= wakeTime) ||
            (wait == Wait::RealTime && clock.PreciseRealNow() >= wakeTime));
}

RoutineHandle RoutineScheduler::Start(Routine routine, const void* owner)
{
    RunningRoutine& started = *routines.emplace_back(std::make_unique<RunningRoutine>(std::move(routine), owner));
    started.Resume();
    return RoutineHandle(started);
}

void RoutineScheduler::StopAllOf(const void* owner)
{
    for (std::size_t i = 0; i < routines.size(); ++i) {
        if (routines[i]->IsOwnedBy(owner))
            routines[i]->Stop();
    }
}

void RoutineScheduler::Resume(RunningRoutine::Wait phase)
{
    // Routines that start during the walk have already had their turn.
    const std::size_t count = routines.size();
    // Goes by index, because a resumed routine may start another and so move the vector's
    // elements.
    for (std::size_t i = 0; i < count; ++i) {
        if (routines[i]->IsDue(phase))
            routines[i]->Resume();
    }
    std::erase_if(routines, [](const auto& routine) { return routine->IsOver(); });
}

} // namespace vorrel
