/*
 * Turns fingers on the screen into virtual pad input. Each TouchControl follows the finger that
 * landed on it, and TouchControls gathers their pressed states in its late frame and writes the
 * changes to the pad. TouchStick bypasses that step and writes the left stick itself. Hiding or
 * blocking the owner makes the controls let go of their fingers, so nothing stays pressed behind a
 * closed panel.
 */
#include "game/ui/touch/touch_controls.h"

#include "engine/input/input_state.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace vorrel {
namespace {

const Pointer* FindPointer(int id)
{
    for (const Pointer& pointer : Input().Pointers()) {
        if (pointer.id == id)
            return &pointer;
    }
    return nullptr;
}

bool IsDown(int id)
{
    const Pointer* pointer = FindPointer(id);
    return pointer && pointer->button.isHeld;
}

/// Whether the controls above it may take fingers now.
bool IsLive(const Component& control)
{
    // A control without a TouchControls among its parents is never live and takes no fingers.
    const TouchControls* owner = control.Object().GetInParents<TouchControls>();
    return owner && owner->IsShown() && !owner->blocked;
}

/// A finger that lands in the object's rectangle in this frame.
std::optional<int> Landing(const SceneObject& object)
{
    const ScreenRect rect = ScreenRectOf(object);
    for (const Pointer& pointer : Input().Pointers()) {
        if (pointer.button.wentDown && rect.Contains(pointer.position))
            return pointer.id;
    }
    return std::nullopt;
}

} // namespace

void TouchControls::SetShown(bool isShown)
{
    Object().GetOrAdd<Canvas>().SetEnabled(isShown);
}

bool TouchControls::IsShown() const
{
    const Canvas* canvas = Object().Get<Canvas>();
    // Without a Canvas the controls count as shown; SetShown adds one when it is first needed.
    return !canvas || canvas->IsEnabled();
}

void TouchControls::OnLateFrame()
{
    // Two controls may drive one pad control: it is down while either is pressed.
    std::map<PadButton, bool> pressed;
    // Inactive controls are included so that their button still gets an entry; one hidden while
    // pressed is then written as up.
    for (const TouchControl* each : Object().GetAllInChildren<TouchControl>(Inactive::Include))
        pressed[each->control] = pressed[each->control] || (each->IsActiveAndEnabled() && each->IsPressedNow());
    // Only changes are written, so that whatever else feeds the virtual pad is left alone.
    for (const auto& [button, isPressed] : pressed) {
        const bool isDown = isPressed && IsShown() && !blocked;
        // The exchange stores the new state and returns the old one, so a button held for ten
        // frames is written once going down and once coming up.
        if (std::exchange(written[button], isDown) != isDown)
            Input().VirtualPad().SetButton(button, isDown);
    }
}

void TouchControl::SetAcitive(bool isActive)
{
    IsEnabled = isActive;
    if (image)
        image->Object().SetActive(isActive);
    // A hidden control must drop its finger here, or it would still hold it when shown again.
    if (!isActive)
        Let();
}

void TouchControl::OnFrame()
{
    if (!IsLive(*this)) {
        Let();
    } else {
        if (finger && !IsDown(*finger)) {
            finger.reset();
            Lift();
        }
        if (const std::optional<int> landed = IsEnabled ? Landing(Object()) : std::nullopt; landed) {
            // Claimed even if Land then refuses the finger, as a toggle does on the tap that turns
            // it off.
            Input().ClaimPointer(*landed);
            if (Land(*landed))
                finger = landed;
        }
    }
    ShowPressed(IsPressed());
}

void TouchControl::Let()
{
    finger.reset();
    ShowPressed(false);
}

void TouchControl::ShowPressed(bool isPressed)
{
    if (image && idleSprite)
        image->sprite = isPressed && pressedSprite ? pressedSprite : idleSprite;
}

void TouchToggle::Let()
{
    // Letting go also switches the toggle off, so blocking or hiding the controls ends what it had
    // turned on.
    isOn = false;
    TouchControl::Let();
}

bool TouchToggle::Land(int /*finger*/)
{
    isOn = !isOn;
    // The first tap returns true and its finger is followed; the second returns false and its
    // finger is not kept.
    return isOn;
}

void TouchStick::OnFrame()
{
    if (!ring || !knob)
        return;
    // A finger whose pointer has vanished counts as up and is released here, so the FindPointer
    // results dereferenced below are not null.
    if (!IsLive(*this) || (finger && !IsDown(*finger)))
        Release();
    if (!finger && IsLive(*this)) {
        finger = Landing(Object());
        if (finger) {
            Input().ClaimPointer(*finger);
            // Saved before the ring moves to the thumb, so that Release can put it back.
            ringRest = ring->LocalPosition();
            if (followsThumb)
                ring->SetLocalPosition({ScreenRectOf(Object()).FromPixels(FindPointer(*finger)->position), 0.0f});
        }
    }
    if (!finger)
        return;
    const ScreenRect rect = ScreenRectOf(Object());
    // With a reach of 100, a thumb 150 to the right of the ring leaves the knob at 100 and the
    // stick at (1, 0).
    const Vec2 pull = ClampLength(rect.FromPixels(FindPointer(*finger)->position) - Vec2(ring->LocalPosition()), reach);
    knob->SetLocalPosition({pull, 0.0f});
    Input().VirtualPad().SetLeftStick(pull / reach);
}

void TouchStick::OnDisabled()
{
    Release();
}

void TouchStick::Release()
{
    if (!finger)
        return;
    finger.reset();
    if (ring) {
        if (followsThumb)
            ring->SetLocalPosition(ringRest);
        knob->SetLocalPosition({});
    }
    // The stick keeps its last written value, so it has to be centred by hand when the finger
    // goes.
    Input().VirtualPad().SetLeftStick({});
}

} // namespace vorrel
