#pragma once

namespace vorrel {

/// One direction of a stick, in the last frame and in this one.
struct OneAxisInputControlExt {
    float lastValue = 0.0f;
    float value = 0.0f;

    /// The stick was flicked past the threshold in this frame. Never on a phone, whose stick is for walking.
    bool IsDown(float threshold) const;
};

/// Arrows, D-pad and flicks of the left stick as single steps through a menu.
class StickInputManager {
public:
    static bool IsPressed_LeftStick_Left();
    static bool IsPressed_LeftStick_Right();
    static bool IsPressed_LeftStick_Up();
    static bool IsPressed_LeftStick_Down();
};

} // namespace vorrel
