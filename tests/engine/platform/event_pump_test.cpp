/*
 * Feeds real SDL events and virtual pads through an EventPump and checks what reaches the input
 * state and the world's application signals. Each frame pumps before the world runs, so an event
 * posted beforehand counts in that same frame.
 */
#include "engine/platform/event_pump.h"

#include "engine/input/input_state.h"
#include "support/test_world.h"

#include <SDL2/SDL.h>

namespace vorrel {
namespace {

class SystemEvents : public testing::Test {
protected:
    void RunFrame()
    {
        pump.Pump();
        world.RunFrames();
    }

    void PostWindowEvent(SDL_WindowEventID what)
    {
        SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = Uint8(what)}};
        SDL_PushEvent(&event);
    }

    TestWorld world;
    EventPump pump;
};

TEST_F(SystemEvents, APadPluggedInDuringPlayWorksUntilItIsPulledOut)
{
    RunFrame();
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    RunFrame();
    // SDL finds a joystick by instance id only while it is open, so a non-null result shows that
    // the pump opened the pad by itself.
    SDL_Joystick* device = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_TRUE(device);
    RunFrame();

    SDL_JoystickSetVirtualButton(device, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    // SDL counts a stick pushed up as negative, while the pad reports up as +1.
    SDL_JoystickSetVirtualAxis(device, SDL_CONTROLLER_AXIS_LEFTY, -32767);
    SDL_JoystickSetVirtualAxis(device, SDL_CONTROLLER_AXIS_RIGHTX, 3000);
    SDL_JoystickSetVirtualAxis(device, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    RunFrame();
    const Pad& pad = Input().ActivePad();
    EXPECT_TRUE(pad.Button(PadButton::Bottom).wentDown);
    EXPECT_TRUE(pad.Button(PadButton::RightTrigger).isHeld);
    EXPECT_EQ(pad.LeftStick(), Vec2(0, 1));
    EXPECT_EQ(pad.RightStick(), Vec2()) << "inside the dead zone";

    SDL_JoystickDetachVirtual(index);
    RunFrame();
    EXPECT_FALSE(Input().ActivePad().Button(PadButton::Bottom).isHeld);
    EXPECT_EQ(Input().ActivePad().LeftStick(), Vec2());
}

TEST_F(SystemEvents, MinimisingPausesBeforeTheFocusGoesAndReleasesTheKeys)
{
    std::vector<std::string> trace;
    world.applicationPaused.Add([&](bool isPaused) { trace.push_back(isPaused ? "pause" : "resume"); });
    world.applicationFocused.Add([&](bool isFocused) { trace.push_back(isFocused ? "focus" : "blur"); });
    Input().FeedKey(Key::W, true);
    RunFrame();
    for (auto what : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_RESTORED,
                      SDL_WINDOWEVENT_FOCUS_GAINED})
        PostWindowEvent(what);
    RunFrame();
    // The way back is not in the order posted: RESTORED comes before FOCUS_GAINED, yet the resume
    // is reported after the focus.
    EXPECT_THAT(trace, testing::ElementsAre("pause", "blur", "focus", "resume"));
    // No release was fed for W; losing the focus has to let it go.
    EXPECT_TRUE(Input().KeyState(Key::W).wentUp);
}

} // namespace
} // namespace vorrel
