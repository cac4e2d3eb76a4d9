#pragma once

#include "engine/scene/component.h"

namespace vorrel {

/// Brings the maker's framework up when the game starts, in a fixed order, and keeps one copy of itself for the whole
/// run: a later one destroys its own object and starts nothing.
class QuenbyRec : public Component {
public:
    static constexpr float bannerDelay = 8.0f; ///< Game seconds from start-up to the banner.

    bool isShownAd = false;
    int count = 0; ///< Foreground notifications so far.

    /// Null, after a log line, when the loaded scenes hold none.
    static QuenbyRec* Instance();

    void ShowBanner();
    void OnGameRefocused();

    /// Opens the publisher's promotion panel when the app switches allow it.
    static void ShowQuenbyAd();
    Routine TryRateStars();

protected:
    void OnCreated() override;

private:
    static inline Ref<QuenbyRec> _rec;
};

} // namespace vorrel

namespace vorrel::com::pelidor::tolvane {

/// A debugging aid that does nothing.
class LocalPositionPrinter : public Component {};

} // namespace vorrel::com::pelidor::tolvane
