/*
 * Binds each named button to its keys, mouse buttons and, for the last two, pad buttons.
 */
#include "content/input_bindings.h"

#include "engine/input/input_state.h"

namespace vorrel {

void BindButtons()
{
    InputState& input = Input();

    // InputUtility adds the pad's buttons to these.
    input.Bind("Jump", {.keys = {Key::Space}});
    input.Bind("Attack", {.mouseButtons = {MouseButton::Left}});
    input.Bind("Neck", {.mouseButtons = {MouseButton::Right}});
    input.Bind("Human", {.keys = {Key::LeftShift}});
    input.Bind("Mount", {.keys = {Key::E}});
    input.Bind("Menu", {.keys = {Key::Escape}});
    input.Bind("Photo", {.keys = {Key::P}});

    // Shares the left mouse button with Attack, so one click presses both names; a change to
    // either binding leaves the other as it is.
    input.Bind("Fire1", {.mouseButtons = {MouseButton::Left}, .padButtons = {PadButton::RightTrigger}});
    input.Bind("Fire3", {.keys = {Key::LeftCtrl}, .padButtons = {PadButton::Right}});
}

} // namespace vorrel
