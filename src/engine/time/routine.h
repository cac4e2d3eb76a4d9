#pragma once

#include "engine/base/ref.h"

#include <coroutine>
#include <utility>

namespace vorrel {

// What a routine can `co_await`, besides another routine.
struct NextFrame {};
struct EndOfFrame {};
struct NextStep {}; ///< Resumes after the next physics step's contact callbacks.
struct Seconds {
    float length; ///< Game time: the wait stands still while the game is paused.
};
struct RealSeconds {
    float length;
};

class RunningRoutine;

/// Behaviour that takes time, written top to bottom as a coroutine and started with `Component::StartRoutine`.
/// Take arguments by value and hold Refs across waits. A capturing lambda must not be a routine: its captures are
/// gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept
    {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Routine()
    {
        if (handle)
            handle.destroy();
    }

    struct promise_type {
        RunningRoutine* running = nullptr;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(EndOfFrame);
        std::suspend_always await_transform(NextStep);
        std::suspend_always await_transform(Seconds wait);
        std::suspend_always await_transform(RealSeconds wait);
        std::suspend_always await_transform(Routine inner);
    };

private:
    friend class RunningRoutine;

    explicit Routine(Handle coroutine) : handle(coroutine) {}

    Handle handle;
};

/// Names one started routine. Safe to keep and use after the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RunningRoutine> started) : routine(started) {}

    bool IsRunning() const;

    /// A routine that stops itself goes on to its next wait and never resumes.
    void Stop();

private:
    Ref<RunningRoutine> routine;
};

} // namespace vorrel
