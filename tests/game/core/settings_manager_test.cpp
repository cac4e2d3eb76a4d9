/*
 * Covers the path of the settings from the saved record through SettingsManager to the screen, the
 * audio output and the phrases. Reading them loads the record, brings values into range or, where
 * there is no record, chooses a language from the system. ApplySettings then passes them on to the
 * engine. Tests that need a record save it before their first read, because the manager hands out
 * one shared object that later calls change.
 */
#include "game/core/settings_manager.h"

#include "engine/audio/audio_output.h"
#include "engine/platform/screen.h"
#include "engine/storage/stored_records.h"
#include "engine/storage/user_data.h"
#include "engine/ui/phrases.h"
#include "game/core/save_key_utility.h"
#include "support/test_world.h"

#include <cstdlib>

namespace vorrel {
namespace {

/// Sets the system's language for as long as it lives.
class SystemLanguageIs {
public:
    explicit SystemLanguageIs(const char* locale)
    {
        // LC_ALL and LC_MESSAGES take precedence over LANG, so they have to be cleared for the new
        // value to count. Variables that were not set are not noted, which leaves them unset
        // afterwards.
        for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            if (const char* value = std::getenv(variable))
                saved.emplace_back(variable, value);
            unsetenv(variable);
        }
        setenv("LANG", locale, 1);
    }

    ~SystemLanguageIs()
    {
        // LANG may not have existed before, in which case nothing in the saved list would replace
        // the test's value.
        unsetenv("LANG");
        for (const auto& [variable, value] : saved)
            setenv(variable.c_str(), value.c_str(), 1);
    }

private:
    std::vector<std::pair<std::string, std::string>> saved;
};

Settings Stored()
{
    // The fallback language of -1 makes a missing record differ from a stored one.
    return LoadRecord(SaveStore(), SaveKeyUtility::SettingsKey, Settings{.Language = -1});
}

class SettingsTest : public testing::Test {
protected:
    // The world is a member, so it already exists when this body adds the manager to it.
    SettingsTest() { NewObject("Settings").Add<SettingsManager>(); }

    TestWorld world;
};

TEST(Settings, AFirstStartTakesTheSystemsLanguageWithoutSavingIt)
{
    // Chinese is split by region, 2 for Taiwan and 3 for the mainland. German and Hindi have no
    // entry of their own and fall back to 3, while the plain "C" locale gives 0.
    for (const auto& [locale, index] : {std::pair{"ja_JP.UTF-8", 1},
                                        {"zh_TW.UTF-8", 2},
                                        {"zh_CN.UTF-8", 3},
                                        {"th_TH", 8},
                                        {"de_DE.UTF-8", 3},
                                        {"hi_IN", 3},
                                        {"C", 0}}) {
        // The language must be in place before the manager first reads it; being declared first,
        // it is also restored last, after the world has gone.
        const SystemLanguageIs system(locale);
        TestWorld world;
        NewObject("Settings").Add<SettingsManager>();
        const Settings& settings = *SettingsManager::VSettings();
        EXPECT_EQ(settings.Language, index) << locale;
        EXPECT_TRUE(settings.Inithialized);
        EXPECT_FALSE(SaveStore().HasKey(SaveKeyUtility::SettingsKey));
    }
}

TEST(Settings, AreNullAndChangeNothingWithoutAManager)
{
    TestWorld world;
    EXPECT_EQ(SettingsManager::VSettings(), nullptr);
    SettingsManager::SetVSettings(Settings{.Language = 5});
    SettingsManager::Save();
    EXPECT_FALSE(SaveStore().HasKey(SaveKeyUtility::SettingsKey));
}

TEST_F(SettingsTest, ALanguageOutsideTheListReadsAsTheDefault)
{
    // The manager already exists, so this works because it does not load the record before the
    // first read.
    SaveRecord(SaveStore(), SaveKeyUtility::SettingsKey, Settings{.Inithialized = true, .Language = 12});
    EXPECT_EQ(SettingsManager::VSettings()->Language, 3);
}

TEST_F(SettingsTest, ValuesBeyondThePanelsRangesReadAsItsNearestEnds)
{
    SaveRecord(
        SaveStore(), SaveKeyUtility::SettingsKey,
        Settings{
            .CameraSpeed = 1e30f, .Volume = -5.0f, .Volume_BGM = 1e30f, .Volume_SE = 0.3f, .CameraDistance = -2.0f});
    // Each value is clamped by itself: 1e30 becomes 10 for the camera speed but 1 for a volume,
    // negative values become 0, and 0.3 passes unchanged.
    const Settings& loaded = *SettingsManager::VSettings();
    EXPECT_EQ(loaded.CameraSpeed, 10.0f);
    EXPECT_EQ(loaded.Volume, 0.0f);
    EXPECT_EQ(loaded.Volume_BGM, 1.0f);
    EXPECT_EQ(loaded.Volume_SE, 0.3f);
    EXPECT_EQ(loaded.CameraDistance, 0.0f);
}

TEST_F(SettingsTest, AResetKeepsTheLanguageAlsoInTheSavedRecord)
{
    SaveRecord(SaveStore(), SaveKeyUtility::SettingsKey,
               Settings{.Inithialized = true, .CameraSpeed = 9.0f, .Language = 5, .LowLoadMode = true});
    SettingsManager::Reset();
    EXPECT_EQ(SettingsManager::VSettings()->Language, 5);
    EXPECT_EQ(SettingsManager::VSettings()->CameraSpeed, 5.0f);
    // No call to Save comes before this, so the reset itself has to write the record.
    const Settings stored = Stored();
    EXPECT_EQ(stored.Language, 5);
    EXPECT_TRUE(stored.Inithialized);
    EXPECT_FALSE(stored.LowLoadMode);
}

TEST_F(SettingsTest, TheRenderScaleCyclesFromAutomaticThroughFourSizes)
{
    const std::string automatic = Phrase("settings.render_scale.auto");
    SettingsManager::ApplySettings();
    EXPECT_EQ(SettingsManager::GetCurrentResolutionPer(), automatic);
    EXPECT_TRUE(Screen().isResolutionFitted);
    // Automatic and "100%" both render at a scale of 1, so the fitted flag is what tells them
    // apart. After "25%" the cycle returns to automatic and starts over.
    for (const auto& [expected, scale] : {std::pair<std::string, float>{"100%", 1.0f},
                                          {"75%", 0.75f},
                                          {"50%", 0.5f},
                                          {"25%", 0.25f},
                                          {automatic, 1.0f},
                                          {"100%", 1.0f}}) {
        SettingsManager::NextResolution();
        EXPECT_EQ(SettingsManager::GetCurrentResolutionPer(), expected);
        EXPECT_EQ(Screen().renderScale, scale);
        EXPECT_EQ(Screen().isResolutionFitted, expected == automatic) << expected;
    }
    // Automatic and the four sizes make five choices; 7 lies beyond them and ends up as 0.
    SettingsManager::SetResolution(7);
    EXPECT_EQ(SettingsManager::VSettings()->ResoIndex, 0);
}

TEST_F(SettingsTest, ApplyingSetsFrameRateVolumesAndLanguage)
{
    for (const bool isSmooth : {true, false}) {
        // This refers to the manager's own object, so the edits below are what ApplySettings
        // reads, without a save in between.
        Settings& settings = *SettingsManager::VSettings();
        settings.LowLoadMode = isSmooth;
        settings.Volume = 0.4f;
        settings.Language = 1;
        SettingsManager::ApplySettings();
        // LowLoadMode set to true gives the higher frame rate, 60, and false gives 30.
        EXPECT_EQ(Screen().targetFrameRate, isSmooth ? 60 : 30);
        EXPECT_EQ(World::Get<AudioOutput>().listenerVolume, 0.4f);
        EXPECT_EQ(PhraseLanguage(), "ja");
    }
}

} // namespace
} // namespace vorrel
