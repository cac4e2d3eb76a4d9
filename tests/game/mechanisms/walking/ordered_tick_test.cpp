/*
 * Checks that the scheduler calls ordered components by their executionOrder, in frames and in
 * physics steps, and how it copes with errors and with components that are switched off. Marker
 * components append letters to one string shared by the fixture. A test lets the world run until
 * its markers take part, clears the string, runs again and compares the letters. The last test
 * covers the counter buffers and needs no markers.
 */
#include "engine/base/log.h"
#include "game/core/update_manager.h"
#include "game/mechanisms/walking/ordered_tick.h"

#include "support/test_world.h"

namespace vorrel::strida {
namespace {

/// Writes its letter at every ordered tick: lower case for the frame, upper case for the physics step.
class Marker : public OrderedComponent {
public:
    // Has to be set before the first tick, since both tick methods write through it without a
    // check. AddMarker does so.
    std::string* trace = nullptr;
    char letter = 'a';
    bool throws = false;

    void tick(float) override
    {
        *trace += letter;
        // Comes after the letter is written, so the trace shows that the failing tick did begin.
        if (throws)
            throw std::runtime_error("marker broke");
    }
    void fixedTick(float) override { *trace += char(std::toupper(letter)); }
};

class OrderedTicks : public testing::Test {
protected:
    Marker& AddMarker(char letter, int order, bool inFrames = true, bool inSteps = false)
    {
        auto& marker = NewObject("Marker").Add<Marker>();
        marker.trace = &trace;
        marker.letter = letter;
        marker.executionOrder = order;
        marker.participateInUpdate = inFrames;
        marker.participateInFixedUpdate = inSteps;
        return marker;
    }

    /// One frame of 1/60 s, which holds at most one physics step.
    std::string TraceOfFrame()
    {
        world.RunFrames();
        // Hands over the letters and leaves the trace empty, so consecutive calls each return one
        // frame's letters.
        return std::exchange(trace, {});
    }

    // Declared before the world, so it is destroyed after it and the markers' pointers stay valid
    // while the world is torn down.
    std::string trace;
    TestWorld world;
    UpdateManager& manager = NewObject("Scheduler").Add<UpdateManager>();
};

TEST_F(OrderedTicks, TickByOrderOncePerFrameWhoeverCallsThem)
{
    AddMarker('z', 100);
    AddMarker('a', 0);
    AddMarker('b', 0);
    // New markers need a frame to be taken in, so the letters of these first frames are dropped.
    world.RunFrames(2);
    trace.clear();
    const std::string frame = TraceOfFrame();
    // The two markers of order 0 may tick either way round; only the count and the last letter are
    // fixed.
    ASSERT_EQ(frame.size(), 3u) << frame;
    EXPECT_EQ(frame.back(), 'z');
}

TEST_F(OrderedTicks, StepsTickOncePerPhysicsStepAndOnlyThoseThatTakePart)
{
    AddMarker('a', 0, false, true);
    AddMarker('b', 1, true, false);
    // The second run alone is counted: one second holds 60 frames but 50 physics steps.
    world.RunFor(1.0f);
    trace.clear();
    world.RunFor(1.0f);
    EXPECT_EQ(std::ranges::count(trace, 'A'), 50) << "one a physics step";
    EXPECT_EQ(std::ranges::count(trace, 'a'), 0) << "no frame ticks";
    EXPECT_EQ(std::ranges::count(trace, 'b'), 60);
}

TEST_F(OrderedTicks, AnErrorEndsOnlyThatFramesPass)
{
    Marker& first = AddMarker('a', 0);
    AddMarker('b', 1);
    world.RunFrames(2);
    trace.clear();
    first.throws = true;
    LogCapture log;
    // The first marker writes its letter and throws, so the second is not reached in this frame.
    // The error is logged and does not leave the frame, and the next frame runs both again.
    EXPECT_EQ(TraceOfFrame(), "a");
    EXPECT_EQ(log.Count("marker broke"), 1);
    first.throws = false;
    EXPECT_EQ(TraceOfFrame(), "ab");
}

TEST_F(OrderedTicks, ADisabledComponentLeavesAndTheOthersKeepTheirOrder)
{
    AddMarker('a', 0);
    Marker& b = AddMarker('b', 1);
    AddMarker('c', 2);
    world.RunFrames(2);
    trace.clear();
    b.SetEnabled(false);
    EXPECT_EQ(TraceOfFrame(), "ac");
    b.SetEnabled(true);
    // Gives the marker a frame to be taken back in before the order is compared.
    world.RunFrames();
    trace.clear();
    EXPECT_EQ(TraceOfFrame(), "abc");
}

TEST(CounterStacks, RingsRoundAndKeepARunningMean)
{
    TestWorld world;
    CounterStacksCollection rows(20);
    rows.setValue("x", 1);
    // With 20 rows, 21 steps wrap round to row 1. The value for x went into row 0, so the current
    // row holds only its time.
    for (int i = 0; i < 21; ++i)
        rows.next();
    EXPECT_EQ(rows.current, 1);
    EXPECT_EQ(rows.getCurrent().size(), 1u);
    EXPECT_TRUE(rows.getCurrent().contains("time"));

    CounterStack stack(3);
    // An empty stack gives 0 and not a division by zero.
    EXPECT_EQ(stack.getMid(), 0);
    // Three places for four values: 12 takes the place of 3, and (6 + 9 + 12) / 3 = 9.
    for (int v : {3, 6, 9, 12})
        stack.setNextValue(v);
    EXPECT_FLOAT_EQ(stack.getMid(), 9) << "the oldest value has left";
}

} // namespace
} // namespace vorrel::strida
