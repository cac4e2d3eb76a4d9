#pragma once

#include "engine/input/pad.h"

namespace vorrel {

/// How the rules read the player's input: by the game's button names ("Jump", "Attack", "Neck", "Human", "Mount",
/// "Menu", "Photo"), whichever device presses them.
class InputUtility {
public:
    static Pad& ActiveDevice();

    /// The pad's; while that rests, W, A, S and D, whose diagonals are longer than 1.
    static Vec2 LeftStick();

    /// The pad's, with the mouse and a dragging finger. +y is down.
    static Vec2 RightStick();

    static bool GetButtonDown(std::string_view name);
    static bool GetButton(std::string_view name);
    static bool GetButtonUp(std::string_view name);

    /// A confirm: Jump, or, with `isPointerIn`, a click or tap. One that lands on a button or another widget is the
    /// widget's, so it never also confirms what lies under it.
    static bool GetButtonDown_OK(bool isPointerIn);

    /// The arrow keys also answer to the D-pad. Meant for them: any other key that is not down writes a log line.
    static bool GetKeyDown(Key key);

    /// The mouse's axes, as many a viewer reads them: "Mouse X" and "Mouse Y" (a fiftieth for each pixel moved this
    /// frame, +y up) and "Mouse ScrollWheel" (a tenth for each notch, + away from the player). 0 for other names.
    static float GetAxis(std::string_view name);

    static std::optional<PadButton> InputControlByName(std::string_view name);
};

} // namespace vorrel
