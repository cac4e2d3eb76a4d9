#pragma once

namespace vorrel {

/// Switches for developers.
struct VORRELSettingScriptable {
    bool IsDebug = false;  ///< Lets the cut-scene tester run.
    bool UIActive = true;  ///< Shows the HUD.
    bool NoDamage = false; ///< Enemy attacks do nothing.
    bool MaxPower = false; ///< Every hit of the player's destroys.
};

} // namespace vorrel
