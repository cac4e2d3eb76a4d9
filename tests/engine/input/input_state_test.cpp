/*
 * Feeds raw key, pad, finger and mouse changes to the input state, runs frames and checks what a
 * game would read in each. Changes are fed before the frame that is to show them, since edges such
 * as wentDown belong to a single frame.
 */
#include "engine/input/input_state.h"

#include "engine/platform/screen.h"
#include "support/test_world.h"

namespace vorrel {
namespace {

TEST(InputState, LosesNoTapHoweverQuick)
{
    TestWorld world;
    std::string trace;
    const auto runFrame = [&](std::initializer_list<bool> changes) {
        for (bool isDown : changes)
            Input().FeedKey(Key::Space, isDown);
        world.RunFrames();
        const ButtonState& key = Input().KeyState(Key::Space);
        trace += key.wentDown ? 'v' : key.wentUp ? '^' : key.isHeld ? '_' : '.';
    };
    // A press and release within one frame show as down now and up in the next, because a frame
    // reports one edge of a key at most. The reverse, a release and a new press, is spread out in
    // the same way further on.
    runFrame({true, false});
    runFrame({});
    runFrame({true});
    runFrame({true}); // The keyboard's own repeat.
    runFrame({false, true});
    runFrame({});
    runFrame({false});
    runFrame({});
    EXPECT_EQ(trace, "v^v_^v^.");
}

TEST(InputState, ThePadUsedLastIsActiveAndLetsGoWhenUnplugged)
{
    TestWorld world;
    Pad& pad = Input().PlugInPad();
    world.RunFrames();
    // Being plugged in is not enough to become the active pad; the button and stick below make it
    // so.
    EXPECT_NE(&Input().ActivePad(), &pad);

    pad.SetButton(PadButton::LeftBumper, true);
    pad.SetLeftStick({0, 1});
    world.RunFrames();
    EXPECT_TRUE(Input().ActivePad().Button(PadButton::LeftBumper).wentDown);

    Input().Unplug(pad);
    world.RunFrames();
    // Read through ActivePad, not through the reference to the unplugged pad. The held button must
    // still report its release, or an action bound to it would stay on.
    EXPECT_TRUE(Input().ActivePad().Button(PadButton::LeftBumper).wentUp);
    EXPECT_EQ(Input().ActivePad().LeftStick(), Vec2());
}

TEST(InputState, OnlyAFreeDragOnTheRightHalfLooksAround)
{
    struct Case {
        float startX;
        bool isClaimed;
        bool looks;
    };
    for (const auto [startX, isClaimed, looks] : {Case{900, false, true}, {300, false, false}, {900, true, false}}) {
        TestWorld world;
        Input().Bind("Attack", {.mouseButtons = {MouseButton::Left}});
        Input().FeedFinger(4, {startX, 400}, true);
        world.RunFrames();
        EXPECT_TRUE(Input().Mouse(MouseButton::Left).wentDown);
        // A finger acts as the left mouse button when that is asked for directly, but must not set
        // off actions bound to that button.
        EXPECT_FALSE(Input().Button("Attack").wentDown);
        if (isClaimed)
            Input().ClaimPointer(4);
        // Moves 30 to the right and 10 up: screen Y grows downwards, while the look stick's Y
        // grows upwards, so both parts come out positive.
        Input().FeedFinger(4, {startX + 30, 390}, true);
        world.RunFrames();
        EXPECT_EQ(Input().LookStick().x > 0 && Input().LookStick().y > 0, looks) << startX << " " << isClaimed;
    }
}

TEST(InputState, TheMouseLooksAroundOnlyWhileLocked)
{
    TestWorld world;
    for (bool isLocked : {false, true}) {
        Screen().isCursorLocked = isLocked;
        Input().FeedMouseMove({100, 100}, {20, 0});
        world.RunFrames();
        EXPECT_EQ(Input().LookStick().x > 0, isLocked);
    }
}

} // namespace
} // namespace vorrel
