/*
 * Presses the game's controls for the monkey. Hold() picks a device and notes it in held, so that
 * LetGo() lifts the press on that same device. Walk() and Look() store a direction and set sticks,
 * keys or landing fingers at once, while Frame() drags the fingers and moves the locked mouse, so
 * without it a drag or a mouse turn does not progress. Finger events pass through Finger(), which
 * keeps its own map in step with what the input layer was told.
 */
#include "monkey/hands.h"

#include "engine/input/input_state.h"
#include "engine/platform/screen.h"
#include "engine/scene/find.h"
#include "engine/ui/rect_transform.h"
#include "game/core/input_utility.h"
#include "game/ui/touch/touch_controls.h"

namespace vorrel {
namespace {

/// What each button is on a keyboard and mouse.
struct KeyboardBinding {
    std::string_view button;
    // Each row of the table sets either this or the mouse button, and SetKeyboard() feeds
    // whichever is there.
    std::optional<Key> key;
    std::optional<MouseButton> mouseButton;
};
constexpr KeyboardBinding keyboard[] = {
    {"Jump", Key::Space},
    {"Attack", {}, MouseButton::Left},
    {"Neck", {}, MouseButton::Right},
    {"Human", Key::LeftShift},
    {"Mount", Key::E},
    {"Menu", Key::Escape},
    {"Fire3", Key::LeftCtrl},
    {"Up", Key::Up},
    {"Down", Key::Down},
    {"Left", Key::Left},
    {"Right", Key::Right},
};

constexpr std::pair<std::string_view, PadButton> otherPadButtons[] = {
    {"Fire3", PadButton::Right},   {"Up", PadButton::DPadUp},       {"Down", PadButton::DPadDown},
    {"Left", PadButton::DPadLeft}, {"Right", PadButton::DPadRight},
};

std::optional<PadButton> PadButtonNamed(std::string_view name)
{
    // The game's own mapping comes first; the table above only fills in names that it lacks.
    if (const std::optional<PadButton> control = InputUtility::InputControlByName(name))
        return control;
    for (const auto& [other, button] : otherPadButtons) {
        if (other == name)
            return button;
    }
    return std::nullopt;
}

const KeyboardBinding* KeyboardBindingOf(std::string_view name)
{
    for (const KeyboardBinding& binding : keyboard) {
        if (binding.button == name)
            return &binding;
    }
    return nullptr;
}

void SetKeyboard(const KeyboardBinding& binding, bool isDown)
{
    if (binding.key)
        Input().FeedKey(*binding.key, isDown);
    if (binding.mouseButton)
        Input().FeedMouseButton(*binding.mouseButton, isDown);
}

// Fingers keep apart by id: one for the stick, one for looking, then one for each held control.
constexpr int stickFingerId = 1;
constexpr int lookFingerId = 2;
constexpr int firstButtonFingerId = 3;
constexpr int buttonFingers = 5;
// Held buttons use ids 3 to 7, so a tap gets 8 and leaves them alone.
constexpr int tapFingerId = firstButtonFingerId + buttonFingers;

/// Pixels that a dragging thumb moves in a frame at full rate.
constexpr float lookDragPixels = 14.0f;
constexpr float mouseLookPixels = 12.0f;
constexpr float stickThrow = 80.0f;

} // namespace

bool Hands::Hold(const std::string& button)
{
    // Already down: pressing again could choose another device and lose the note of which one to
    // release.
    if (held.contains(button))
        return true;
    if (isPhone) {
        const std::optional<Vec2> centre = TouchControlCentre(button);
        if (!centre)
            return false;
        // The ids go round from 3 to 7 and back to 3, so a sixth hold uses the first one's id
        // again.
        const int finger = firstButtonFingerId + nextFinger;
        nextFinger = (nextFinger + 1) % buttonFingers;
        Finger(finger, *centre, true);
        held[button] = {Device::Touch, finger};
        return true;
    }
    const KeyboardBinding* binding = KeyboardBindingOf(button);
    const std::optional<PadButton> padButton = PadButtonNamed(button);
    // Where both ways exist, the pad is taken four times in ten. The random draw happens only
    // then, so a change to either table also shifts later choices from the same source.
    if (padButton && (!binding || random.Chance(0.4f))) {
        Input().VirtualPad().SetButton(*padButton, true);
        held[button] = {Device::Pad};
        return true;
    }
    if (!binding)
        return false;
    if (binding->mouseButton) {
        // Where a locked cursor stays, so that a kick cannot land on a button of the screen that comes next.
        const Vec2 middle = Screen().Size() * 0.5f;
        Input().FeedMouseMove(middle, {});
    }
    SetKeyboard(*binding, true);
    held[button] = {Device::Keyboard};
    return true;
}

void Hands::LetGo(const std::string& button)
{
    const auto found = held.find(button);
    if (found == held.end())
        return;
    switch (found->second.device) {
    case Device::Keyboard:
        // The binding is there, since Hold() notes the keyboard only after finding one.
        SetKeyboard(*KeyboardBindingOf(button), false);
        break;
    case Device::Pad:
        Input().VirtualPad().SetButton(*PadButtonNamed(button), false);
        break;
    case Device::Touch:
        // Two held buttons can share an id once the ids have gone round, so an earlier release may
        // have lifted this finger already.
        if (fingers.contains(found->second.finger))
            Finger(found->second.finger, fingers[found->second.finger], false);
        break;
    }
    // This comes last because the name passed in may be this entry's own key, as it is from
    // LetGoOfEverything().
    held.erase(found);
}

void Hands::KeepFinger(int id, std::optional<Vec2>& finger, bool isWanted,
                       const std::function<std::optional<Vec2>()>& place)
{
    if (!isWanted) {
        if (finger)
            Finger(id, *finger, false);
        finger.reset();
    } else if (!finger) {
        // The place is asked for only on landing, so a finger already down keeps its drag. If
        // there is no place yet, the finger stays empty and the next call tries again.
        finger = place();
        if (finger)
            Finger(id, *finger, true);
    }
}

void Hands::Walk(const Vec2& stick)
{
    walk = stick;
    if (isPhone) {
        KeepFinger(stickFingerId, stickFinger, stick != Vec2(), [&] { return TouchStickCentre(); });
        return;
    }
    const bool usesKeys = random.Chance(0.5f);
    // Each call chooses between keys and stick anew and rests the other, so a switch leaves
    // nothing held from the call before.
    Input().VirtualPad().SetLeftStick(usesKeys ? Vec2() : stick);
    // A key needs more than 0.3 of its axis: a stick of (0.2, 0.9) presses W alone, and (0.7,
    // -0.7) presses D and S.
    const auto axis = [&](Key negative, Key positive, float value) {
        Input().FeedKey(negative, usesKeys && value < -0.3f);
        Input().FeedKey(positive, usesKeys && value > 0.3f);
    };
    axis(Key::A, Key::D, stick.x);
    axis(Key::S, Key::W, stick.y);
}

void Hands::Look(const Vec2& rate)
{
    look = rate;
    if (isPhone) {
        KeepFinger(lookFingerId, lookFinger, rate != Vec2(), [&] {
            // On a screen of 1280 by 720 the thumb lands at x 704 to 896 and y 180 to 360.
            const Vec2 size = Screen().Size();
            return std::optional(Vec2(size.x * random.Range(0.55f, 0.7f), size.y * random.Range(0.25f, 0.5f)));
        });
        return;
    }
    // With a locked cursor the stick rests, and Frame() turns the view with the mouse instead.
    Input().VirtualPad().SetRightStick(Screen().isCursorLocked ? Vec2() : rate);
}

void Hands::Frame()
{
    if (isPhone) {
        // Measured from the landing spot, which stays as it is, so the throw is steady: a walk of
        // (0, 1) holds the finger 80 pixels above it. The sign of y flips because pixels count
        // downwards.
        if (stickFinger)
            Finger(stickFingerId, *stickFinger + Vec2(walk.x, -walk.y) * stickThrow, true);
        if (lookFinger) {
            // Stored back, unlike the stick's, so that the finger travels on: a rate of (1, 0)
            // drags it 14 pixels further right each frame.
            lookFinger = *lookFinger + Vec2(look.x, -look.y) * lookDragPixels;
            Finger(lookFingerId, *lookFinger, true);
        }
        return;
    }
    if (Screen().isCursorLocked && look != Vec2()) {
        const Vec2 movement = Vec2(look.x, -look.y) * mouseLookPixels;
        Input().FeedMouseMove(Input().MousePosition() + movement, movement);
    }
}

void Hands::Point(const Vec2& pixel, bool isDown)
{
    if (isPhone) {
        Finger(tapFingerId, pixel, isDown);
        return;
    }
    Input().FeedMouseMove(pixel, pixel - Input().MousePosition());
    Input().FeedMouseButton(MouseButton::Left, isDown);
}

void Hands::LetGoOfEverything()
{
    while (!held.empty())
        LetGo(held.begin()->first);
    // Zero values lift these two fingers and clear their stored places; otherwise Frame() would
    // put them down again.
    Walk({});
    Look({});
    // Goes through a copy, since Finger() erases from the map. By now this is mainly for a tap
    // still held down.
    for (const auto& [id, pixel] : std::map(fingers))
        Finger(id, pixel, false);
    Input().VirtualPad().ReleaseAll();
    Input().ReleaseKeysAndPointers();
}

std::optional<Vec2> Hands::TouchControlCentre(const std::string& button) const
{
    const std::optional<PadButton> padButton = PadButtonNamed(button);
    if (!padButton)
        return std::nullopt;
    std::vector<Vec2> centres;
    for (const TouchControl* control : FindAll<TouchControl>()) {
        // Several controls may stand for one button; hidden or disabled ones do not count, and one
        // of the rest is picked at random.
        if (control->control == *padButton && control->IsActiveAndEnabled() && control->IsEnabled)
            centres.push_back(ScreenRectOf(control->Object()).Centre());
    }
    if (centres.empty())
        return std::nullopt;
    return random.Pick(centres);
}

std::optional<Vec2> Hands::TouchStickCentre() const
{
    for (const TouchStick* stick : FindAll<TouchStick>()) {
        if (stick->IsActiveAndEnabled())
            return ScreenRectOf(stick->Object()).Centre();
    }
    return std::nullopt;
}

void Hands::Finger(int id, const Vec2& pixel, bool isDown)
{
    // Fed before the erase below, because the pixel may be a reference to the very entry that
    // goes.
    Input().FeedFinger(id, pixel, isDown);
    if (isDown)
        fingers[id] = pixel;
    else
        fingers.erase(id);
}

} // namespace vorrel
