#pragma once

#include "engine/input/switch.h"
#include "engine/math/vector.h"

#include <array>
#include <functional>

namespace vorrel {

/// A gamepad, real or virtual. Sticks lie within the unit circle, +x right and +y up.
class Pad {
public:
    /// Set by whoever owns a real pad's motors; both strengths are 0..1.
    std::function<void(float low, float high, float seconds)> rumbleMotors;

    const ButtonState& Button(PadButton button) const { return buttons[int(button)].State(); }
    Vec2 LeftStick() const { return leftStick; }
    Vec2 RightStick() const { return rightStick; }
    Vec2 LastLeftStick() const { return lastLeftStick; } ///< One frame ago.

    void Rumble(float low, float high, float seconds);
    void StopVibration() { Rumble(0.0f, 0.0f, 0.0f); }

    // What is fed in shows from the next frame.
    void SetButton(PadButton button, bool isDown) { buttons[int(button)].Set(isDown); }
    void SetLeftStick(const Vec2& value) { fedLeftStick = ClampLength(value, 1.0f); }
    void SetRightStick(const Vec2& value) { fedRightStick = ClampLength(value, 1.0f); }
    void ReleaseAll();

    /// True when the player did something new with it.
    bool BeginFrame();

private:
    std::array<Switch, int(PadButton::Count)> buttons;
    Vec2 leftStick;
    Vec2 rightStick;
    Vec2 lastLeftStick;
    Vec2 fedLeftStick;
    Vec2 fedRightStick;
};

} // namespace vorrel
