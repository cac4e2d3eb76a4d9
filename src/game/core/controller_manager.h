#pragma once

#include "game/core/singleton_behaviour.h"

namespace vorrel {

class ControllerDropDown;
class ControllerGlyphSwitch;

enum class CTRLType { KEYBOARD, XBOX, PS4 };

/// Remembers whose button pictures the player wants to see, and whether the mouse is in use.
class ControllerManager : public SingletonBehaviour<ControllerManager> {
public:
    CTRLType CurrentCTRL = CTRLType::KEYBOARD;
    std::vector<Ref<ControllerGlyphSwitch>> glyphSwitches;    ///< Those that are enabled.
    std::vector<Ref<ControllerDropDown>> ControllerDropDowns; ///< Those that are enabled.

    void ChangeCTRL(CTRLType ctrl);

    /// Within the last tenth of a second of game time.
    /// Named by the design; nothing in the game calls it yet.
    bool IsMovedMouse() const;

protected:
    void OnFrame() override;

private:
    Vec2 lastMousePosition;
    std::optional<float> lastMouseMovedTime;
};

} // namespace vorrel
