/*
 * Collects input events as they arrive and turns them into one steady picture per frame. The Feed
 * functions only store; BeginFrame then latches what they stored, rebuilds the pointers from the
 * mouse and fingers, and picks the active pad. The queries read the latched values, so their
 * answers hold for the whole frame. Claims on pointers work differently: they count at once, and
 * UpdatePointers drops them.
 */
#include "engine/input/input_state.h"

#include "engine/platform/screen.h"

#include <utility>

namespace vorrel {
namespace {

/// Pixels of mouse movement that look as far as a full stick does in one frame.
constexpr float mousePixelsPerStick = 20.0f;

/// The same for a finger, as a part of the screen's height.
constexpr float dragPerStick = 0.02f;

} // namespace

// The first pad is the virtual one, so there is an active pad before a real one is plugged in. The
// list keeps its address good while other pads come and go.
InputState::InputState() : pointers(1), pads(1), activePad(&pads.front()) {}

bool InputState::AnyKeyWentDown() const
{
    return std::ranges::any_of(keys, [](const Switch& key) { return key.State().wentDown; });
}

ButtonState InputState::Mouse(MouseButton button) const
{
    ButtonState state = mouseButtons[int(button)].State();
    if (button == MouseButton::Left) {
        for (const Pointer& pointer : pointers)
            state = state | pointer.button;
    }
    return state;
}

void InputState::ClaimPointer(int id)
{
    if (!IsClaimed(id))
        claimedPointers.push_back(id);
}

bool InputState::IsClaimed(int id) const
{
    return std::ranges::count(claimedPointers, id) > 0;
}

ButtonState InputState::Button(std::string_view name) const
{
    ButtonState state;
    const auto found = bindings.find(name);
    if (found == bindings.end())
        return state;
    for (Key key : found->second.keys)
        state = state | KeyState(key);
    for (MouseButton button : found->second.mouseButtons) {
        // A claim on the mouse silences all of its buttons here, not just the left one.
        if (!IsClaimed(Pointer::mouseId))
            state = state | mouseButtons[int(button)].State();
    }
    for (PadButton button : found->second.padButtons)
        state = state | activePad->Button(button);
    return state;
}

Vec2 InputState::PointerLook() const
{
    const ScreenState& screen = Screen();
    Vec2 look = screen.isCursorLocked ? mouseMovement / mousePixelsPerStick : Vec2();
    for (const Pointer& pointer : pointers) {
        // The side is judged by where the finger landed, so one that starts on the left and strays
        // to the right does not look around. On a screen 1000 pixels high, 20 pixels of drag count
        // as a full stick.
        if (pointer.id != Pointer::mouseId && !IsClaimed(pointer.id) && pointer.pressedAt.x >= screen.Size().x / 2)
            look += pointer.movement / (screen.Size().y * dragPerStick);
    }
    // Screen y runs down, but a stick's y runs up.
    return {look.x, -look.y};
}

void InputState::Unplug(Pad& pad)
{
    pad.rumbleMotors = nullptr;
    // These releases show in the next frame. The pad stays in the list until UpdatePads takes it
    // out.
    pad.ReleaseAll();
    unplugged.push_back(&pad);
}

void InputState::FeedKey(Key key, bool isDown)
{
    if (int(key) >= 0 && int(key) < keyCount)
        keys[int(key)].Set(isDown);
}

void InputState::FeedMouseMove(const Vec2& position, const Vec2& movement)
{
    fedMousePosition = position;
    // Several moves may arrive within a frame: the last position wins, but the movements add up.
    fedMouseMovement += movement;
}

void InputState::FeedFinger(int id, const Vec2& position, bool isDown)
{
    auto finger = std::ranges::find(fingers, id, &Finger::id);
    // A release from a finger that is not known must not create one.
    if (finger == fingers.end() && !isDown)
        return;
    if (finger == fingers.end())
        finger = fingers.insert(fingers.end(), Finger{.id = id});
    finger->position = position;
    finger->contact.Set(isDown);
}

void InputState::ReleaseKeysAndPointers()
{
    for (Switch& key : keys)
        key.Set(false);
    for (Switch& button : mouseButtons)
        button.Set(false);
    for (Finger& finger : fingers)
        finger.contact.Set(false);
}

// The buttons advance before UpdatePointers, which copies the left button's new state into the
// mouse pointer.
void InputState::BeginFrame()
{
    for (Switch& key : keys)
        key.BeginFrame();
    for (Switch& button : mouseButtons)
        button.BeginFrame();
    typed = std::exchange(fedText, {});
    wheel = std::exchange(fedWheel, 0.0f);
    mouseMovement = std::exchange(fedMouseMovement, {});
    UpdatePointers();
    UpdatePads();
}

void InputState::UpdatePointers()
{
    const std::vector<Pointer> before = std::exchange(pointers, {});
    const auto follow = [&](int id, const Vec2& position, const ButtonState& button) {
        Pointer pointer{.id = id, .position = position, .pressedAt = position, .button = button};
        const auto last = std::ranges::find(before, id, &Pointer::id);
        // A finger's id may return with a new touch, and the jump from the old place is no
        // movement. The mouse also moves while unpressed, so its movement counts even in the frame
        // of a press.
        if (last != before.end() && (id == Pointer::mouseId || !button.wentDown))
            pointer.movement = position - last->position;
        if (last != before.end() && !button.wentDown)
            pointer.pressedAt = last->pressedAt;
        if (pointer.movement != Vec2() || button.wentDown)
            mousePosition = position;
        // The claim outlasts the frame of the lift, so that the release stays hidden from named
        // buttons too. A new press right after it starts unclaimed.
        if (button.wentDown || (!button.isHeld && !button.wentUp))
            std::erase(claimedPointers, id);
        pointers.push_back(pointer);
    };

    follow(Pointer::mouseId, fedMousePosition, mouseButtons[int(MouseButton::Left)].State());
    std::erase_if(fingers, [&](Finger& finger) {
        finger.contact.BeginFrame();
        const ButtonState& contact = finger.contact.State();
        // A lifted finger is still listed in the frame of its wentUp and goes in the one after.
        if (!contact.isHeld && !contact.wentUp) {
            std::erase(claimedPointers, finger.id);
            return true;
        }
        follow(finger.id, finger.position, contact);
        return false;
    });
}

void InputState::UpdatePads()
{
    // An unplugged pad stays active until another is used, so that the game sees its buttons go up.
    for (Pad& pad : pads) {
        if (pad.BeginFrame())
            activePad = &pad;
    }
    // The order of the test matters: the unplugged mark is used up only once the pad is no longer
    // active. Otherwise the mark would be lost while the pad stayed.
    pads.remove_if([&](const Pad& pad) { return &pad != activePad && std::erase(unplugged, &pad) > 0; });
}

} // namespace vorrel
