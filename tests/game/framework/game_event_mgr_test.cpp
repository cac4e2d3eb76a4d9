/*
 * Exercises the event bus, which keeps a list of callbacks for a key within a layer. The listeners
 * write their names into one shared vector, which shows who ran and in what order. A listener can
 * also run a function of its own while it hears, which lets a test change a list in the middle of
 * a Send. Send reports whether a list exists for the key, not whether somebody heard it.
 */
#include "game/framework/game_event_mgr.h"

#include "engine/base/log.h"
#include "support/test_world.h"

namespace vorrel::com::pelidor::tolvane {
namespace {

using Layer = TEventLayer::LayerEnum;

/// Writes down what it hears, and may do something to the bus while it does.
struct Listener {
    std::string name;
    std::vector<std::string>* heard;
    std::function<void()> whileHearing;
    std::vector<int> keys;

    void Hear(int key, const OnEvent::Parameters&)
    {
        // Written down before whileHearing runs, so a listener stands ahead of whatever it sets
        // off.
        heard->push_back(name);
        keys.push_back(key);
        if (whileHearing)
            whileHearing();
    }
    // Two callbacks made from one listener count as equal. That is how a fresh one can unsubscribe
    // an earlier one, and why a second subscription is refused.
    OnEvent Callback() { return {*this, &Listener::Hear}; }
};

class EventBus : public testing::Test {
protected:
    Listener& Add(std::string name)
    {
        // Callbacks refer to the listener itself, so each sits on the heap, where growth of the
        // vector does not move it.
        listeners.push_back(std::make_unique<Listener>(Listener{std::move(name), &heard}));
        return *listeners.back();
    }

    GameEventMgr& Bus() { return GameEventMgr::Instance(); }

    TestWorld world;
    std::vector<std::unique_ptr<Listener>> listeners;
    std::vector<std::string> heard;
};

TEST_F(EventBus, KeysAndLayersHaveListsOfTheirOwn)
{
    Listener& focus = Add("focus");
    Listener& uiFocus = Add("ui focus");
    Listener& background = Add("background");
    EXPECT_TRUE(Bus().Subscribe(TGlobalEvents::APP_ISFOCUS, focus.Callback(), Layer::KERNEL_EVT));
    EXPECT_TRUE(Bus().Subscribe(TGlobalEvents::APP_ISFOCUS, uiFocus.Callback(), Layer::UI_EVT));
    EXPECT_TRUE(Bus().Subscribe(TGlobalEvents::APP_ISBACKGROUND, background.Callback(), Layer::KERNEL_EVT));

    EXPECT_TRUE(Bus().Send(TGlobalEvents::APP_ISFOCUS, Layer::UI_EVT));
    EXPECT_TRUE(Bus().Send(TGlobalEvents::APP_ISBACKGROUND, Layer::KERNEL_EVT));
    EXPECT_EQ(heard, (std::vector<std::string>{"ui focus", "background"}));
    EXPECT_EQ(uiFocus.keys, std::vector<int>{66539}) << "callbacks hear the combined key";
    EXPECT_FALSE(Bus().Send(TGlobalEvents::PAUSE_GAME, Layer::KERNEL_EVT)) << "never subscribed";
}

TEST_F(EventBus, RefusesKeysBeyondALayerAndDoubleSubscriptions)
{
    Listener& one = Add("one");
    LogCapture log;
    EXPECT_TRUE(Bus().Subscribe(65536, one.Callback(), Layer::GAMEPLAY_EVT));
    EXPECT_FALSE(Bus().Subscribe(65537, one.Callback(), Layer::GAMEPLAY_EVT));
    EXPECT_FALSE(Bus().Send(65537, Layer::GAMEPLAY_EVT));
    // 65536 is the highest key a layer takes; Subscribe and Send each refuse 65537 and each log
    // it, which makes two.
    EXPECT_EQ(log.Count("键值超出TEventLayer的极限范围:65537"), 2);

    EXPECT_FALSE(Bus().Subscribe(65536, one.Callback(), Layer::GAMEPLAY_EVT));
    EXPECT_EQ(log.Count("Already Register Same Event:65536"), 1);
    EXPECT_TRUE(Bus().Send(65536, Layer::GAMEPLAY_EVT));
    EXPECT_EQ(heard.size(), 1u) << "the first subscription stays, once";

    Bus().Unsubscribe(65536, one.Callback(), Layer::GAMEPLAY_EVT);
    EXPECT_TRUE(Bus().Send(65536, Layer::GAMEPLAY_EVT)) << "the emptied list stays";
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(EventBus, CallbacksMayChangeTheListWhileItRuns)
{
    Listener& first = Add("first");
    Listener& second = Add("second");
    Listener& third = Add("third");
    Listener& late = Add("late");
    const auto subscribe = [&](Listener& listener) {
        Bus().Subscribe(TGlobalEvents::PAUSE_GAME, listener.Callback(), Layer::AUDIO_EVT);
    };
    const auto unsubscribe = [&](Listener& listener) {
        Bus().Unsubscribe(TGlobalEvents::PAUSE_GAME, listener.Callback(), Layer::AUDIO_EVT);
    };
    subscribe(first);
    subscribe(second);
    subscribe(third);

    first.whileHearing = [&] { unsubscribe(first); };
    Bus().Send(TGlobalEvents::PAUSE_GAME, Layer::AUDIO_EVT);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "third"})) << "removing itself stops nobody";

    // From here the list holds second and third, as first took itself out in the round above.
    heard.clear();
    // Leaves late as the sole entry. Send follows the list as it stands, not a snapshot from its
    // start, so third is skipped and late still gets its turn.
    second.whileHearing = [&] {
        unsubscribe(second);
        unsubscribe(third);
        subscribe(late);
    };
    Bus().Send(TGlobalEvents::PAUSE_GAME, Layer::AUDIO_EVT);
    EXPECT_EQ(heard, (std::vector<std::string>{"second", "late"}))
        << "a removed successor does not run, and one added meanwhile does";
}

TEST_F(EventBus, CleaningALayerTakesTheFirstKeyOfTheNextToo)
{
    Listener& one = Add("one");
    Bus().Subscribe(0, one.Callback(), Layer::AUDIO_EVT);
    Bus().Subscribe(65536, one.Callback(), Layer::AUDIO_EVT);
    Bus().Subscribe(0, one.Callback(), Layer::GAMEPLAY_EVT);
    Bus().Subscribe(1, one.Callback(), Layer::GAMEPLAY_EVT);
    Bus().Subscribe(5, one.Callback(), Layer::UI_EVT);
    // The cleaned range includes its upper end, which reaches key 0 of GAMEPLAY_EVT; key 1 there
    // and the UI_EVT key stay.
    Bus().CleanUp(Layer::AUDIO_EVT);
    EXPECT_FALSE(Bus().Send(0, Layer::AUDIO_EVT));
    EXPECT_FALSE(Bus().Send(0, Layer::GAMEPLAY_EVT));
    EXPECT_TRUE(Bus().Send(1, Layer::GAMEPLAY_EVT));
    EXPECT_TRUE(Bus().Send(5, Layer::UI_EVT));
    Bus().CleanUpAll();
    // Cleaning drops the lists themselves, whereas Unsubscribe leaves an empty one behind.
    EXPECT_EQ(Bus().WrapCount(), 0u);
}

} // namespace
} // namespace vorrel::com::pelidor::tolvane
