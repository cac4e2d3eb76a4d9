/*
 * Passes a component's changes of state and its routines on to the current Lifecycle, doing
 * nothing when there is nothing to change.
 */
#include "engine/scene/component.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_object.h"
#include "engine/time/routine_scheduler.h"

namespace vorrel {
namespace {

template <class Wait>
Routine WaitThenCall(Wait wait, std::function<void()> action)
{
    // Both parameters are taken by value, so they live in the coroutine's frame until the wait is
    // over.
    co_await wait;
    action();
}

} // namespace

void Component::SetEnabled(bool isEnabled)
{
    if (enabledFlag == isEnabled)
        return;
    enabledFlag = isEnabled;
    Lifecycle::Current().Refresh(*this);
}

void Component::RemoveFromObject()
{
    if (!removedFlag)
        Lifecycle::Current().Remove(*this);
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (removedFlag || !ownObject->IsActive())
        return {};
    // Set before Start, since the routine runs to its first wait at once and may itself call
    // StopAllRoutines, which does nothing without this flag.
    hasRoutines = true;
    return Lifecycle::Current().Routines().Start(std::move(routine), this);
}

void Component::StopAllRoutines()
{
    if (std::exchange(hasRoutines, false))
        Lifecycle::Current().Routines().StopAllOf(this);
}

RoutineHandle Component::After(Seconds wait, std::function<void()> action)
{
    return StartRoutine(WaitThenCall(wait, std::move(action)));
}

RoutineHandle Component::After(RealSeconds wait, std::function<void()> action)
{
    return StartRoutine(WaitThenCall(wait, std::move(action)));
}

} // namespace vorrel
