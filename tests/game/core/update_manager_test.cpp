/*
 * Lets small components write letters into one string while UpdateManager ticks them, so that the
 * order of a frame can be read as text. Joining, leaving, changing order and clearing are then
 * checked by comparing the trace of one frame with the next. Reading a trace also empties it.
 */
#include "game/core/update_manager.h"

#include "support/test_world.h"

namespace vorrel {
namespace {

/// Writes its name into a shared trace at every tick: lower case for the frame, upper case for the late tick.
class Ticker : public UpdateFromEx {
public:
    std::string* trace = nullptr;
    char letter = 'a';
    std::function<void()> onUpdate;

    void UpdateMe() override
    {
        *trace += letter;
        // The callback is taken out before it runs, so it acts in one tick and not again in later
        // frames.
        if (onUpdate)
            std::exchange(onUpdate, nullptr)();
    }
    void LateUpdateMe() override { *trace += char(std::toupper(letter)); }
};

class Scheduler : public testing::Test {
protected:
    Ticker& AddTicker(char letter, int order)
    {
        // The fields are set while the template is built, so the order is known before the
        // component joins the manager.
        const Template ticking("Ticker", [&](SceneObject& root) {
            auto& ticker = root.Add<Ticker>();
            ticker.trace = &trace;
            ticker.letter = letter;
            ticker.order = order;
        });
        return *Instantiate(ticking).Get<Ticker>();
    }
    Ticker& AddTicker(char letter, UpdateOrder order) { return AddTicker(letter, int(order)); }

    std::string TraceOfFrame()
    {
        world.RunFrames();
        return std::exchange(trace, {});
    }

    // Declared before the world and so destroyed after it: the tickers point to this string for as
    // long as they live.
    std::string trace;
    TestWorld world;
    UpdateManager& manager = NewObject("Scheduler").Add<UpdateManager>();
};

TEST_F(Scheduler, TicksByBucketFromTheFrameAfterJoining)
{
    AddTicker('a', UpdateOrder::Order2);
    AddTicker('b', UpdateOrder::Order0);
    AddTicker('c', UpdateOrder::Order2);
    AddTicker('s', UpdateOrder::Static);
    // Newcomers miss the update of their first frame but get its late tick. Buckets run in
    // ascending order and keep the order of joining within them, and the static one is not ticked.
    EXPECT_EQ(TraceOfFrame(), "BAC");
    EXPECT_EQ(TraceOfFrame(), "bacBAC");
}

TEST_F(Scheduler, SurvivesChangesDuringAWalk)
{
    Ticker& a = AddTicker('a', UpdateOrder::Order0);
    Ticker& b = AddTicker('b', UpdateOrder::Order0);
    AddTicker('c', UpdateOrder::Order0);
    TraceOfFrame();
    a.onUpdate = [&] {
        b.SetEnabled(false);
        a.SetEnabled(false);
        a.SetEnabled(true);
        AddTicker('d', UpdateOrder::Order0).SetEnabled(false);
    };
    // Disabling b takes effect within the same walk. Rejoining puts a behind c without a second
    // tick, so the late order is already "CA" and the next frame starts with c.
    EXPECT_EQ(TraceOfFrame(), "acCA");
    EXPECT_EQ(TraceOfFrame(), "caCA");
}

TEST_F(Scheduler, ForgetsADestroyedComponentWhoseOrderHadChanged)
{
    Ticker& a = AddTicker('a', UpdateOrder::Order1);
    TraceOfFrame();
    // The component joined under Order1, so removal has to find it there and not under its present
    // order.
    a.order = int(UpdateOrder::Order3);
    a.Object().DestroyLater();
    TraceOfFrame();
    EXPECT_EQ(TraceOfFrame(), "");
}

TEST_F(Scheduler, RefusesAnOrderOutsideTheBuckets)
{
    const LogCapture log;
    AddTicker('a', 5);
    AddTicker('b', -1).Object().DestroyLater();
    world.RunFrames(3);
    EXPECT_EQ(trace, "");
    // One message per component: neither the repeated frames nor the destruction adds another.
    EXPECT_EQ(log.Count("update order"), 2);
}

TEST_F(Scheduler, ClearListSparesSingletonsAndNewcomers)
{
    AddTicker('a', UpdateOrder::Order0);
    AddTicker('b', UpdateOrder::Order1);
    TraceOfFrame();
    AddTicker('c', UpdateOrder::Order2);
    manager.ClearList();
    // Of the two settled tickers, b in Order1 stays and a goes. The newcomer c is kept too, and
    // has just its late tick in this frame.
    EXPECT_EQ(TraceOfFrame(), "bBC");
}

} // namespace
} // namespace vorrel
