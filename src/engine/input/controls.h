#pragma once

#include <optional>
#include <string_view>

namespace vorrel {

/// A key by its place on a US keyboard. The values are USB usage codes; those without a name here work too.
enum class Key {
    // clang-format off
    A = 4, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Return, Escape, Backspace, Tab, Space, Minus,
    Delete = 76,
    Right = 79, Left, Down, Up,
    KeypadEnter = 88,
    LeftCtrl = 224, LeftShift, LeftAlt,
    RightCtrl = 228, RightShift,
    // clang-format on
};

constexpr int keyCount = 512;

/// By SDL's name for it: "W", "Space", "Left Shift".
std::optional<Key> KeyFromName(std::string_view name);

enum class MouseButton { Left, Right, Middle };

enum class PadButton {
    Bottom, ///< The four face buttons, by their place.
    Right,
    Left,
    Top,
    LeftBumper,
    RightBumper,
    LeftTrigger,
    RightTrigger,
    Start,
    DPadUp,
    DPadDown,
    DPadLeft,
    DPadRight,
    Count,
};

/// A key or button in one frame. A tap shorter than a frame still goes down in one frame and up in the next.
struct ButtonState {
    bool isHeld = false;
    bool wentDown = false;
    bool wentUp = false;

    ButtonState operator|(const ButtonState& o) const
    {
        return {isHeld || o.isHeld, wentDown || o.wentDown, wentUp || o.wentUp};
    }
};

} // namespace vorrel
