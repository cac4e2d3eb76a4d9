#pragma once

#include "game/core/settings.h"
#include "game/core/singleton_behaviour.h"

#include <array>
#include <optional>
#include <string>

namespace vorrel {

/// Loads the player's settings on first use, applies them to the game and keeps them.
class SettingsManager : public SingletonSerializedBehaviour<SettingsManager> {
public:
    /// The render scale of each ResoIndex: all, three quarters, half and a quarter of the screen's pixels.
    static constexpr std::array<float, 4> ResolitionScaleList{1.0f, 0.75f, 0.5f, 0.25f};

    Ref<SceneObject> pp; ///< The contact address, shown only where the packaging asks for it.

    /// Null, after a log line, in a scene without a SettingsManager.
    static Settings* VSettings();

    /// Replaces the record and saves it; without a SettingsManager nothing changes.
    static void SetVSettings(const Settings& value);

    /// Language, volumes, camera distance, render scale and frame rate.
    static void ApplySettings();
    static void Save();

    /// Back to the defaults, keeping the language; the defaults are saved with it.
    static void Reset();

    /// A fixed scale; it leaves the choice between that and the automatic one as it is.
    static void SetResolution(int index);

    /// Steps from the automatic scale through the fixed ones, from the full size down, and back.
    static void NextResolution();

    /// "100%", "75%", "50%" or "25%", or the word for the automatic scale.
    static std::string GetCurrentResolutionPer();

    /// Opens a web address in the browser.
    void openURL(const std::string& url);

protected:
    void OnFirstFrame() override;

private:
    Settings& Loaded();

    std::optional<Settings> vSettings;
};

} // namespace vorrel
