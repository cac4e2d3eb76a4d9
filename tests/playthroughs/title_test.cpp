#include "content/phone/stand_in_phone_host.h"
#include "drive/game_fixture.h"
#include "drive/screen_texts.h"
#include "drive/temporary_folder.h"
#include "engine/audio/audio_output.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/user_data.h"
#include "engine/ui/phrases.h"
#include "engine/ui/rect_transform.h"
#include "game/core/load_scene_acync.h"
#include "game/core/save_key_utility.h"
#include "game/core/scene_changer.h"
#include "game/core/settings_manager.h"
#include "game/core/time_scale_manager.h"
#include "game/framework/xplayer_prefs.h"
#include "game/ui/menus/menu_manager.h"
#include "game/ui/menus/selectable_button_manager.h"
#include "game/ui/menus/settings_gui_manager.h"
#include "game/ui/title/pv_time_checker.h"
#include "game/ui/title/title_manager.h"
#include "game/world/zone_type.h"
#include "support/scripted_host.h"
#include "support/test_world.h"

namespace vorrel {
namespace {

using com::pelidor::tolvane::XPlayerPrefs;

bool Arrived(std::string_view scene)
{
    return Scenes().Active().Name() == scene && !LoadSceneAcync::IsLoading();
}

/// The words on the menu button that is chosen now.
std::string ChosenWords()
{
    const SelectableButton* chosen = SelectableButtonManager::Instance()->CurrentSelectedButton();
    const Text* label = chosen ? chosen->Object().GetInChildren<Text>() : nullptr;
    return label ? label->phrase : "";
}

/// Steps down the title's menu to the button with those words, by pad, and confirms it.
void Choose(GameFixture& game, const std::string& phrase)
{
    for (int i = 0; i < 10 && ChosenWords() != phrase; ++i)
        game.Tap("Down");
    ASSERT_EQ(ChosenWords(), phrase);
    game.Tap("Jump");
    game.RunFor(0.2f);
}

bool TitleManagerShown()
{
    return IsShown(Phrase("title.start"));
}

TEST(Title, StartByPadLeadsToTheCity)
{
    GameFixture game({.scene = SceneName::Title});
    game.RunFor(0.5f);
    EXPECT_FALSE(IsShown(Phrase("title.consent"))) << "the packaged switches ask for no consent";
    Choose(game, "title.start");
    ASSERT_TRUE(game.RunUntil([] { return Arrived(SceneName::City); }));
    EXPECT_TRUE(SaveStore().Load(SaveKeyUtility::TitleAfter, false));
}

TEST(Title, SettingsChangedByPadActAndSurviveARestart)
{
    TemporaryFolder folder;
    {
        GameFixture game({.scene = SceneName::Title, .dataFolder = folder.Path()});
        game.RunFor(0.5f);
        Choose(game, "title.settings");
        ASSERT_TRUE(SettingsGUIManager::IsOpen());
        EXPECT_FALSE(IsShown(Phrase("title.start"))) << "the settings hide the title's menu";

        game.Tap("Down"); // Volume
        for (int i = 0; i < 3; ++i)
            game.Tap("Left");
        for (int i = 0; i < 9; ++i) // Down to the render scale, in the second column.
            game.Tap("Down");
        game.Tap("Jump");
        game.Tap("Down"); // 60 frames a second
        game.Tap("Jump");
        game.Tap("Menu");
        game.RunFor(0.2f);
        EXPECT_FALSE(SettingsGUIManager::IsOpen());
        EXPECT_TRUE(IsShown(Phrase("title.start")));
        EXPECT_NEAR(World::Get<AudioOutput>().listenerVolume, 0.7f, 1e-4f);
        EXPECT_EQ(Screen().renderScale, 1.0f);
        EXPECT_FALSE(Screen().isResolutionFitted) << "one step leaves the automatic scale for the full size";
        EXPECT_EQ(Screen().targetFrameRate, 60);
    }
    GameFixture restarted({.scene = SceneName::Title, .dataFolder = folder.Path()});
    EXPECT_NEAR(SettingsManager::VSettings()->Volume, 0.7f, 1e-4f);
    EXPECT_FALSE(SettingsManager::VSettings()->AutoResolution);
    EXPECT_EQ(SettingsManager::VSettings()->ResoIndex, 0);
    EXPECT_EQ(Screen().targetFrameRate, 60);
}

TEST(Title, TheLanguageChoiceSwitchesEveryTextAtOnceAndIsKept)
{
    GameFixture game({.scene = SceneName::Title});
    game.RunFor(0.5f);
    game.Click(FindText("English").value());
    game.Click(FindText("日本語").value());
    EXPECT_TRUE(IsShown("スタート"));
    EXPECT_EQ(SettingsManager::VSettings()->Language, 1);

    game.Tap("Up"); // From Start round to the language choice, which a confirm steps on.
    game.Tap("Jump");
    EXPECT_TRUE(IsShown("繁體中文"));
    EXPECT_TRUE(IsShown("開始"));
}

TEST(Title, ErasingTheDataBringsBackTheFirstPlay)
{
    GameFixture game({.scene = SceneName::Title});
    SaveStore().Save(SaveKeyUtility::ReachedLV_B, true);
    game.RunFor(0.5f);
    Choose(game, "title.erase");
    EXPECT_TRUE(IsShown(Phrase("title.erase_question")));
    game.Tap("Menu"); // Keeps it.
    EXPECT_FALSE(IsShown(Phrase("title.erase_question")));
    EXPECT_TRUE(SaveStore().Load(SaveKeyUtility::TutorialDone, false));

    Choose(game, "title.erase");
    game.Tap("Down");
    game.Tap("Jump");
    ASSERT_TRUE(game.RunUntil([] { return Arrived(SceneName::Title) && TitleManagerShown(); }));
    EXPECT_TRUE(SaveStore().Load(SaveKeyUtility::FirstPlay, true));
    EXPECT_FALSE(SaveStore().Load(SaveKeyUtility::TutorialDone, false));
    EXPECT_FALSE(SaveStore().Load(SaveKeyUtility::ReachedLV_B, false));
}

TEST(Title, AMinuteWithoutInputPlaysTheReelAndMenuLeavesItForTheCity)
{
    GameFixture game({.scene = SceneName::Title});
    game.SetLeftStick({0.3f, 0.8f}); // A resting stick is no input.
    game.RunFor(59.0f);
    EXPECT_EQ(Scenes().Active().Name(), SceneName::Title);
    ASSERT_TRUE(game.RunUntil([] { return Arrived(PVTimeChecker::pvScene); }, 5.0f));
    game.SetLeftStick({});
    game.RunFor(3.0f);
    game.Tap("Menu");
    ASSERT_TRUE(game.RunUntil([] { return Arrived(SceneName::City); }));
    EXPECT_EQ(SaveStore().Load(SaveKeyUtility::CurrentZoneType, ZoneType::Bread), ZoneType::Other);
}

TEST(Title, QuitEndsTheProgram)
{
    GameFixture game({.scene = SceneName::Title});
    game.RunFor(0.5f);
    Choose(game, "title.quit");
    EXPECT_TRUE(World::Current().IsQuitRequested());
}

/// The phone's host, packaged with the switch that asks for consent before the game starts.
class ConsentAskingHost : public StandInPhoneHost {
public:
    HostValue CallStatic(std::string_view className, std::string_view method,
                         const std::vector<HostValue>& arguments) override
    {
        if (method == "readTextFileFromAssets" && std::get<std::string>(arguments.at(1)) == "GameConf.json")
            return std::string(R"({"ShowContact": true, "ShowExternalLinks": false})");
        return StandInPhoneHost::CallStatic(className, method, arguments);
    }
};

TEST(Title, WhereThePackageAsksForConsentStartWaitsForItAndTheConsentIsKept)
{
    GameFixture game({.scene = SceneName::Title, .isPhone = true});
    InstallHost<ConsentAskingHost>();
    const auto reopenTitle = [&game] {
        const Ref<TitleManager> before = TitleManager::Instance();
        SceneChanger::Load(SceneName::Title);
        ASSERT_TRUE(game.RunUntil([&] { return !before && TitleManager::Instance() && Arrived(SceneName::Title); }));
        game.RunFor(0.5f);
    };
    reopenTitle();
    ASSERT_TRUE(IsShown(Phrase("title.consent")));

    Choose(game, "title.start");
    game.RunFor(0.5f);
    EXPECT_EQ(Scenes().Active().Name(), SceneName::Title);
    EXPECT_TRUE(IsShown(TitleManager::consentDialogTitle));
    EXPECT_TRUE(IsShown(TitleManager::consentDialogText));
    game.Tap("Jump"); // The dialog's own button.
    game.RunFor(0.3f);
    EXPECT_FALSE(IsShown(TitleManager::consentDialogText));
    EXPECT_EQ(Scenes().Active().Name(), SceneName::Title);

    game.Click(ScreenRectOf(TitleManager::Instance()->zlektoggle->Object()).Centre());
    EXPECT_EQ(XPlayerPrefs::GetInt(TitleManager::consentKey, 0), 1);
    EXPECT_EQ(Preferences().Load(TitleManager::consentKey, 0), 0) << "the maker's file holds it, not ours";

    reopenTitle();
    EXPECT_TRUE(TitleManager::Instance()->zlektoggle->IsOn());
    Choose(game, "title.start");
    EXPECT_TRUE(game.RunUntil([] { return Arrived(SceneName::City); }));
    EXPECT_FALSE(IsShown(TitleManager::consentDialogText));
}

TEST(Title, OnAPhoneATapLeavesTheReel)
{
    GameFixture game({.scene = PVTimeChecker::pvScene, .isPhone = true});
    game.RunFor(2.0f);
    game.Click({640, 360});
    ASSERT_TRUE(game.RunUntil([] { return Arrived(SceneName::City); }));
}

TEST(PauseMenu, OpensSettingsThatResumeTheGameWhenTheyClose)
{
    GameFixture game;
    game.RunFor(2.5f);
    game.Tap("Menu");
    EXPECT_TRUE(MenuManager::IsOpen());
    EXPECT_EQ(TimeScaleManager::TimeScale(), 0.0f);
    game.Tap("Down");
    game.Tap("Jump");
    game.Step();
    EXPECT_TRUE(SettingsGUIManager::IsOpen());
    EXPECT_FALSE(MenuManager::IsOpen());
    EXPECT_EQ(TimeScaleManager::TimeScale(), 0.0f);
    game.Tap("Menu");
    EXPECT_FALSE(SettingsGUIManager::IsOpen());
    EXPECT_FALSE(MenuManager::IsOpen());
    EXPECT_EQ(TimeScaleManager::TimeScale(), 1.0f);

    game.Tap("Menu");
    game.Tap("Jump"); // Resume
    EXPECT_FALSE(MenuManager::IsOpen());
    EXPECT_EQ(TimeScaleManager::TimeScale(), 1.0f);
}

} // namespace
} // namespace vorrel
