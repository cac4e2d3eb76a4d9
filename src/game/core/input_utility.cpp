/*
 * Merges keyboard, mouse, touch and pad into one set of queries. The button queries go through
 * StateOf, which joins the input system's state for a name with that of the pad control listed in
 * padControls. Sticks, keys and mouse axes have their own rules for combining devices. Nothing is
 * remembered here between calls.
 */
#include "game/core/input_utility.h"

#include "engine/base/log.h"
#include "engine/input/input_state.h"
#include "engine/scene/world.h"
#include "engine/ui/pointer_dispatcher.h"

namespace vorrel {
namespace {

constexpr std::pair<std::string_view, PadButton> padControls[] = {
    {"Menu", PadButton::Start}, {"Jump", PadButton::Bottom},         {"Human", PadButton::LeftTrigger},
    {"Mount", PadButton::Top},  {"Attack", PadButton::RightTrigger}, {"Neck", PadButton::LeftBumper},
};

constexpr std::pair<Key, PadButton> arrows[] = {
    {Key::Up, PadButton::DPadUp},
    {Key::Down, PadButton::DPadDown},
    {Key::Left, PadButton::DPadLeft},
    {Key::Right, PadButton::DPadRight},
};

ButtonState StateOf(std::string_view name)
{
    // A name without an entry in padControls, such as "Photo", adds an empty pad state, so only
    // the input system's own button counts.
    const std::optional<PadButton> control = InputUtility::InputControlByName(name);
    return Input().Button(name) | (control ? InputUtility::ActiveDevice().Button(*control) : ButtonState());
}

float KeyAxis(Key negative, Key positive)
{
    // Opposite keys cancel out: D alone gives 1 - 0 = 1, A alone 0 - 1 = -1, and both together 0.
    return float(Input().KeyState(positive).isHeld) - float(Input().KeyState(negative).isHeld);
}

} // namespace

Pad& InputUtility::ActiveDevice()
{
    return Input().ActivePad();
}

Vec2 InputUtility::LeftStick()
{
    const Vec2 stick = ActiveDevice().LeftStick();
    // The keys are read only while the stick is at about zero, so they never add to a tilt. W and
    // D together give (1, 1).
    return Approximately(stick, Vec2()) ? Vec2(KeyAxis(Key::A, Key::D), KeyAxis(Key::S, Key::W)) : stick;
}

Vec2 InputUtility::RightStick()
{
    const Vec2 stick = Input().LookStick();
    return {stick.x, -stick.y};
}

bool InputUtility::GetButtonDown(std::string_view name)
{
    return StateOf(name).wentDown;
}

bool InputUtility::GetButton(std::string_view name)
{
    return StateOf(name).isHeld;
}

bool InputUtility::GetButtonUp(std::string_view name)
{
    return StateOf(name).wentUp;
}

bool InputUtility::GetButtonDown_OK(bool isPointerIn)
{
    const PointerDispatcher* widgets = World::Find<PointerDispatcher>();
    const auto isFreePress = [widgets](const Pointer& pointer) {
        // A pointer that a widget holds is not free. Without a dispatcher in the world there is no
        // widget to ask, and each new press counts.
        return pointer.button.wentDown && !(widgets && widgets->HeldWidget(pointer.id));
    };
    return GetButtonDown("Jump") || (isPointerIn && std::ranges::any_of(Input().Pointers(), isFreePress));
}

bool InputUtility::GetKeyDown(Key key)
{
    if (Input().KeyState(key).wentDown)
        return true;
    for (const auto& [arrow, direction] : arrows) {
        // An arrow key ends here whether or not the D-pad was pressed, so it never reaches the log
        // line.
        if (arrow == key)
            return ActiveDevice().Button(direction).wentDown;
    }
    Log("false !!");
    return false;
}

float InputUtility::GetAxis(std::string_view name)
{
    constexpr float perPixel = 0.02f; // The sensitivity: a viewer's orbit turns about a degree for each pixel.
    constexpr float perNotch = 0.1f;
    // Moving 10 pixels to the right within a frame gives 10 * 0.02 = 0.2.
    if (name == "Mouse X")
        return Input().MouseMovement().x * perPixel;
    if (name == "Mouse Y")
        return -Input().MouseMovement().y * perPixel;
    if (name == "Mouse ScrollWheel")
        return Input().Wheel() * perNotch;
    return 0.0f;
}

std::optional<PadButton> InputUtility::InputControlByName(std::string_view name)
{
    for (const auto& [button, control] : padControls) {
        if (button == name)
            return control;
    }
    return std::nullopt;
}

} // namespace vorrel
