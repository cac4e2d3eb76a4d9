/*
 * Checks when coroutines started on a component resume, and what ends them. The fixture holds the
 * world and one owning component, and its counting routine turns each finished wait into a number
 * that the tests compare after running simulated time. The nested pair writes letters to a string
 * instead, so that the order of their steps can be read off.
 */
#include "support/test_world.h"

namespace vorrel {
namespace {

class Routines : public testing::Test {
protected:
    template <class Wait>
    Routine Count(Wait wait, int& count)
    {
        // The count rises only after a wait has finished, so it is still 0 during the first one.
        for (;; ++count)
            co_await wait;
    }

    TestWorld world;
    Ref<Component> owner = NewObject("owner").Add<Component>();
};

TEST_F(Routines, APauseStopsGameTimeWaitsOnly)
{
    int frames = 0, ends = 0, steps = 0, game = 0, real = 0;
    owner->StartRoutine(Count(NextFrame{}, frames));
    owner->StartRoutine(Count(EndOfFrame{}, ends));
    owner->StartRoutine(Count(NextStep{}, steps));
    owner->StartRoutine(Count(Seconds{0.5f}, game));
    owner->StartRoutine(Count(RealSeconds{0.5f}, real));
    world.RunFor(1.0f);
    // One second holds 60 frames, 50 fixed steps and two waits of half a second. With the scale at
    // 0, only the frame, frame end and real time counts go on.
    EXPECT_EQ(std::tuple(frames, ends, steps, game, real), std::tuple(60, 60, 50, 2, 2));
    Time().SetScale(0.0f);
    world.RunFor(1.0f);
    EXPECT_EQ(std::tuple(frames, ends, steps, game, real), std::tuple(120, 120, 50, 2, 4));
}

TEST_F(Routines, EndWithTheirOwnerButOutliveItsDisabling)
{
    struct Case {
        const char* name;
        void (*act)(Component&);
        bool survives;
    };
    for (const auto& [name, act, survives] : {
             Case{"disabled", [](Component& c) { c.SetEnabled(false); }, true},
             Case{"deactivated", [](Component& c) { c.Object().SetActive(false); }, false},
             Case{"destroyed", [](Component& c) { c.Object().DestroyLater(); }, false},
             Case{"removed", [](Component& c) { c.RemoveFromObject(); }, false},
             Case{"stopped", [](Component& c) { c.StopAllRoutines(); }, false},
         }) {
        auto& component = NewObject(name).Add<Component>();
        int count = 0;
        RoutineHandle routine = component.StartRoutine(Count(Seconds{0.1f}, count));
        act(component);
        // Long enough for one wait of 0.1 seconds but not for a second, so a survivor counts
        // exactly 1.
        world.RunFor(0.15f);
        EXPECT_EQ(count, survives ? 1 : 0) << name;
        EXPECT_EQ(routine.IsRunning(), survives) << name;
        // The surviving routine holds a reference to the local count and must end before that goes
        // out of scope.
        routine.Stop();
    }
}

Routine Inner(std::string& trace, std::function<void()> midway)
{
    trace += 'b';
    co_await NextFrame{};
    // May stop the very routine that is running. The body still goes on to its next co_await, so
    // 'c' is written and 'd' is not.
    midway();
    trace += 'c';
    co_await NextFrame{};
    trace += 'd';
}

Routine Outer(std::string& trace, std::function<void()> midway)
{
    trace += 'a';
    co_await Inner(trace, midway);
    trace += 'e';
}

TEST_F(Routines, RunAtOnceNestAndCanStopThemselves)
{
    std::string whole;
    std::string cutShort;
    const auto held = std::make_shared<int>();
    NewObject("other").Add<Component>().StartRoutine(Outer(whole, [] {}));
    owner->StartRoutine(Outer(cutShort, [this, held] { owner->Object().SetActive(false); }));
    EXPECT_EQ(whole, "ab");
    world.RunFrames(2);
    EXPECT_EQ(whole, "abcde");
    EXPECT_EQ(cutShort, "abc");
    // The lambda was copied into both coroutine frames, so a count of 1 shows that both were
    // destroyed.
    EXPECT_EQ(held.use_count(), 1) << "a stopped routine lets go of what it holds";
}

} // namespace
} // namespace vorrel
