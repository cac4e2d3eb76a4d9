#pragma once

namespace vorrel::com::pelidor::tolvane {

/// Brings the trackers up, and holds the game while an advertisement covers it. This pause is apart from the game's
/// own: it leaves input and the touch controls alone.
class TolvaneSystem {
public:
    static void InitAllSystem();

    /// Pausing sends PAUSE_GAME before the time stops; resuming gives the time scale back, then sends LIVE_GAME.
    static void SetGamePauseActive(bool pause);

    static bool IsGamePause();
};

} // namespace vorrel::com::pelidor::tolvane
