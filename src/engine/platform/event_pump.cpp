/*
 * Drains SDL's event queue and feeds keys, text, pointers and pads to the InputState, while
 * quitting, focus and pausing go to the World. Pump sorts the events and leaves those it does not
 * know to the pointer and pad handlers, which ignore what is not theirs. Open pads are kept in
 * `controllers` under SDL's instance id, each with its SDL device and its Pad, from PlugIn until
 * removal or the pump's end. On a phone profile the left mouse button plays a finger.
 */
#include "engine/platform/event_pump.h"

#include "engine/base/log.h"
#include "engine/input/input_state.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"

#include <SDL.h>

namespace vorrel {
namespace {

constexpr float stickDeadZone = 0.2f;
constexpr float triggerThreshold = 0.3f;
// Finger number 0 is kept for the mouse; real fingers are numbered from 1.
constexpr int mouseAsFinger = 0;

constexpr std::pair<SDL_GameControllerButton, PadButton> padButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, PadButton::Bottom},
    {SDL_CONTROLLER_BUTTON_B, PadButton::Right},
    {SDL_CONTROLLER_BUTTON_X, PadButton::Left},
    {SDL_CONTROLLER_BUTTON_Y, PadButton::Top},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::LeftBumper},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::RightBumper},
    {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::DPadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::DPadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::DPadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::DPadRight},
};

constexpr std::pair<int, MouseButton> mouseButtons[] = {
    {SDL_BUTTON_LEFT, MouseButton::Left},
    {SDL_BUTTON_RIGHT, MouseButton::Right},
    {SDL_BUTTON_MIDDLE, MouseButton::Middle},
};

float ReadAxis(SDL_GameController* device, SDL_GameControllerAxis which)
{
    return float(SDL_GameControllerGetAxis(device, which)) / float(SDL_JOYSTICK_AXIS_MAX);
}

Vec2 ReadStick(SDL_GameController* device, SDL_GameControllerAxis x, SDL_GameControllerAxis y)
{
    // SDL counts a stick's Y downwards, so it is negated to make up positive.
    const Vec2 raw(ReadAxis(device, x), -ReadAxis(device, y));
    // The dead zone works on the stick's length, not on each axis, so directions are kept. What
    // lies beyond it is stretched to start from 0: a length of 0.6 becomes (0.6 - 0.2) / 0.8 =
    // 0.5, with no jump at the edge.
    return Normalized(raw) * InverseLerp(stickDeadZone, 1.0f, Length(raw));
}

void ReadAxes(SDL_GameController* device, Pad& pad)
{
    // Asks SDL for the present state of every axis, whichever one the event was about, because a
    // stick's length needs both of its axes.
    pad.SetLeftStick(ReadStick(device, SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY));
    pad.SetRightStick(ReadStick(device, SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY));
    pad.SetButton(PadButton::LeftTrigger, ReadAxis(device, SDL_CONTROLLER_AXIS_TRIGGERLEFT) > triggerThreshold);
    pad.SetButton(PadButton::RightTrigger, ReadAxis(device, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > triggerThreshold);
}

} // namespace

EventPump::EventPump()
{
    // Otherwise SDL would also report touches as mouse events, and one touch would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // A failure costs only the pads: keys, mouse and touch work on.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        LogWarning("pads cannot be used: {}", SDL_GetError());
}

EventPump::~EventPump()
{
    for (const auto& [id, controller] : controllers) {
        // Unplugged before its device is closed, because the pad's rumble function holds that
        // device.
        Input().Unplug(*controller.pad);
        SDL_GameControllerClose(controller.device);
    }
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void EventPump::Pump()
{
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
        case SDL_QUIT:
            World::Current().RequestQuit();
            break;
        case SDL_WINDOWEVENT:
            OnWindowEvent(event);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Scancodes name a key's place on the keyboard, so bindings stay put across layouts.
            // SDL's repeats of a held key are passed on as further presses.
            Input().FeedKey(Key(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT:
            Input().FeedText(event.text.text);
            break;
        default:
            OnPointerEvent(event);
            OnPadEvent(event);
        }
    }
}

void EventPump::OnWindowEvent(const SDL_Event& event)
{
    // Whatever order the window manager reports them in: pause before losing focus, regain focus before resuming.
    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        // The exchange announces the pause once, even if SDL reports the minimising twice.
        if (!std::exchange(isMinimised, true))
            World::Current().applicationPaused(true);
        SetFocused(false);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        // Maximising a window that was not minimised changes nothing here.
        if (std::exchange(isMinimised, false)) {
            SetFocused(true);
            World::Current().applicationPaused(false);
        }
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        SetFocused(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        break;
    }
}

void EventPump::SetFocused(bool focused)
{
    // Drops repeats, such as the focus event that follows a restore which has already set the
    // focus.
    if (std::exchange(isFocused, focused) == focused)
        return;
    // Keys let go while another window has the focus are not reported here, so they would seem
    // held for ever. They are released before listeners hear of the loss.
    if (!focused)
        Input().ReleaseKeysAndPointers();
    World::Current().applicationFocused(focused);
}

void EventPump::OnPointerEvent(const SDL_Event& event)
{
    InputState& input = Input();
    switch (event.type) {
    case SDL_MOUSEMOTION:
        // On a phone the mouse counts only while its left button is down, as a finger has no
        // position when it is not touching.
        if (!Device().isPhone)
            input.FeedMouseMove({event.motion.x, event.motion.y}, {event.motion.xrel, event.motion.yrel});
        else if (event.motion.state & SDL_BUTTON_LMASK)
            input.FeedFinger(mouseAsFinger, {event.motion.x, event.motion.y}, true);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // On a phone only the left button does something, and it puts the finger down or lifts it.
        for (const auto& [code, button] : mouseButtons) {
            const bool isDown = event.type == SDL_MOUSEBUTTONDOWN;
            if (code == event.button.button && !Device().isPhone)
                input.FeedMouseButton(button, isDown);
            else if (code == event.button.button && button == MouseButton::Left)
                input.FeedFinger(mouseAsFinger, {event.button.x, event.button.y}, isDown);
        }
        break;
    case SDL_MOUSEWHEEL:
        input.FeedWheel(event.wheel.preciseY);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        // SDL gives touches as parts of the window: (0.5, 0.25) on 1280x720 is (640, 180). The
        // mask keeps the low 24 bits of the 64-bit id so that it fits an int and is not negative,
        // and adding 1 keeps id 0 apart from the mouse.
        input.FeedFinger(mouseAsFinger + 1 + int(event.tfinger.fingerId & 0xFFFFFF),
                         Vec2(event.tfinger.x, event.tfinger.y) * Screen().Size(), event.type != SDL_FINGERUP);
        break;
    }
}

void EventPump::OnPadEvent(const SDL_Event& event)
{
    // Handled apart, because here `which` is a device index, while in the other pad events it is
    // the instance id that `controllers` is keyed by.
    if (event.type == SDL_CONTROLLERDEVICEADDED)
        return PlugIn(event.cdevice.which);
    // Relies on SDL numbering its basic controller events in a row, from axis motion through the
    // buttons to removal.
    if (event.type < SDL_CONTROLLERAXISMOTION || event.type > SDL_CONTROLLERDEVICEREMOVED)
        return;
    const auto found = controllers.find(event.cdevice.which); // All of these events begin alike.
    if (found == controllers.end())
        return;

    const auto [device, pad] = found->second;
    if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        Input().Unplug(*pad);
        SDL_GameControllerClose(device);
        controllers.erase(found);
    } else if (event.type == SDL_CONTROLLERAXISMOTION) {
        ReadAxes(device, *pad);
    } else {
        // Only button presses and releases get this far. Buttons not in the table are ignored.
        for (const auto& [code, button] : padButtons) {
            if (code == event.cbutton.button)
                pad->SetButton(button, event.type == SDL_CONTROLLERBUTTONDOWN);
        }
    }
}

void EventPump::PlugIn(int deviceIndex)
{
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // A pad that is already open is left alone, so a second report of it neither opens it again
    // nor plugs in another Pad.
    SDL_GameController* device = controllers.contains(id) ? nullptr : SDL_GameControllerOpen(deviceIndex);
    if (!device)
        return;
    Pad& pad = Input().PlugInPad();
    // Captures the raw device, so it must not be called once the device is closed.
    pad.rumbleMotors = [device](float low, float high, float seconds) {
        // SDL wants 16-bit strengths and milliseconds: 0.5 becomes 32767, and 0.25 s becomes 250.
        const auto strength = [](float part) { return Uint16(Clamp01(part) * 0xFFFF); };
        SDL_GameControllerRumble(device, strength(low), strength(high), Uint32(seconds * 1000.0f));
    };
    controllers[id] = {device, &pad};
}

} // namespace vorrel
