/*
 * Plays the title, its settings, the credits, the reel and the pause menu by pad, keyboard and
 * click, and checks the words on screen, the saved values and the scene that follows. Most tests
 * pick a button with Choose, which reads the chosen button's phrase, and then wait with Arrived
 * for the next scene. Tests about what is kept on disk hand the game a temporary folder, and the
 * restart test gives the same one to two games in turn. The consent test puts in a host of its
 * own, so it has to load the title anew before that host's answers show.
 */
#include "content/phone/stand_in_phone_host.h"
#include "drive/game_fixture.h"
#include "drive/screen_texts.h"
#include "drive/temporary_folder.h"
#include "engine/audio/audio_output.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/byte_shelf.h"
#include "engine/storage/files.h"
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
#include "game/ui/title/title_head_move.h"
#include "game/ui/title/title_manager.h"
#include "game/world/zone_type.h"
#include "support/scripted_host.h"
#include "support/test_world.h"

namespace vorrel {
namespace {

using com::pelidor::tolvane::XPlayerPrefs;

bool Arrived(std::string_view scene)
{
    // The name alone is not enough: the loading must be over too before a test goes on.
    return Scenes().Active().Name() == scene && !LoadSceneAcync::IsLoading();
}

/// The words on the menu button that is chosen now.
std::string ChosenWords()
{
    // Gives the phrase's key, such as "title.start", not its translation, so Choose works in
    // whatever language is set. With no button chosen, or one without a text, it gives an empty
    // string.
    const SelectableButton* chosen = SelectableButtonManager::Instance()->CurrentSelectedButton();
    const Text* label = chosen ? chosen->Object().GetInChildren<Text>() : nullptr;
    return label ? label->phrase : "";
}

/// Steps down the title's menu to the button with those words, by pad, and confirms it.
void Choose(GameFixture& game, const std::string& phrase)
{
    // Takes no step if the button is already chosen, and at most ten, so a button that is not in
    // the menu ends in the failed check below and not in an endless loop.
    for (int i = 0; i < 10 && ChosenWords() != phrase; ++i)
        game.Tap("Down");
    // A failure leaves only this helper: Jump is not pressed on the wrong button, but the calling
    // test runs on.
    ASSERT_EQ(ChosenWords(), phrase);
    game.Tap("Jump");
    game.RunFor(0.2f);
}

bool TitleManagerShown()
{
    return IsShown(Phrase("title.start"));
}

TEST(Title, TheDeerLooksOutBesideTheMenuFacingThePlayer)
{
    GameFixture game({.scene = SceneName::Title});
    // Each round ends with a step down the menu, so the head is checked again after the choice has
    // moved.
    for (int step = 0; step < 6; ++step) {
        game.RunFor(1.5f);
        const SceneObject& head = FindFirst<TitleHeadMove>()->Object();
        const Camera& camera = *Camera::Main();
        const Vec3 onScreen = camera.WorldToScreen(head.Position());
        // The menu's left edge is reckoned from its Start text: with that text at x = 900, the
        // head would have to stay left of 710.
        const float menuLeft = FindText(Phrase("title.start")).value().x - 190.0f;
        EXPECT_LT(onScreen.x, menuLeft) << "the head hides behind the menu at step " << step;
        EXPECT_GT(onScreen.x, 0.0f);
        // Its face turns towards the camera rather than away.
        EXPECT_GT(Dot(head.Forward(), camera.Object().Position() - head.Position()), 0.0f);
        game.Tap("Down");
    }
}

TEST(Title, StartByPadLeadsToTheCity)
{
    GameFixture game({.scene = SceneName::Title});
    game.RunFor(0.5f);
    EXPECT_FALSE(IsShown(Phrase("title.consent"))) << "the packaged switches ask for no consent";
    Choose(game, "title.start");
    ASSERT_TRUE(game.RunUntil([] { return Arrived(SceneName::City); }));
    // The default is false, so this passes only if the way through the title really wrote the key.
    EXPECT_TRUE(SaveStore().Load(SaveKeyUtility::TitleAfter, false));
}

// The build makes the first frames' navigation tiles with the title and the city each opened first, while a player
// reaches the city through the title: what the city needs in its first frame must be among them all the same, or the
// first start bakes it while the player waits.
TEST(Title, TheCityReachedFromTheTitleFindsItsFirstTilesAmongThoseTheBuildMade)
{
    if (!std::filesystem::is_directory(ByteShelf::ShippedFolder() / "navigation"))
        GTEST_SKIP() << "this build could not run the game to make them";
    TemporaryFolder folder;
    // The folder is new and empty, so whatever tiles lie in it afterwards were baked during this
    // run.
    GameFixture game({.scene = SceneName::Title, .dataFolder = folder.Path()});
    game.RunFor(0.5f);
    Choose(game, "title.start");
    ASSERT_TRUE(game.RunUntil([] { return Arrived(SceneName::City); }));
    std::error_code error;
    // With an error code given, a folder that does not exist sets the error instead of throwing,
    // and that counts as nothing baked. If the folder exists, an iterator equal to the default one
    // means that it is empty.
    const auto baked = std::filesystem::directory_iterator(folder.Path() / "navigation", error);
    EXPECT_TRUE(error || baked == std::filesystem::directory_iterator()) << "tiles were baked for the first frame";
}

TEST(Title, SettingsChangedByPadActAndSurviveARestart)
{
    // Declared outside the inner block, so the folder outlives the first game and the second one
    // finds the settings in it.
    TemporaryFolder folder;
    {
        // The block ends this game before the next one starts, so the two share nothing here but
        // the folder.
        GameFixture game({.scene = SceneName::Title, .dataFolder = folder.Path()});
        game.RunFor(0.5f);
        Choose(game, "title.settings");
        ASSERT_TRUE(SettingsGUIManager::IsOpen());
        EXPECT_FALSE(IsShown(Phrase("title.start"))) << "the settings hide the title's menu";

        game.Tap("Down"); // Volume
        for (int i = 0; i < 3; ++i)
            game.Tap("Left");
        for (int i = 0; i < 8; ++i) // Down to the render scale, in the second column.
            game.Tap("Down");
        game.Tap("Jump");
        game.Tap("Down"); // 60 frames a second
        game.Tap("Jump");
        game.Tap("Menu");
        game.RunFor(0.2f);
        EXPECT_FALSE(SettingsGUIManager::IsOpen());
        EXPECT_TRUE(IsShown(Phrase("title.start")));
        // The three steps to the left must have brought the volume to 0.7, and in the audio output
        // itself, not just in the stored settings.
        EXPECT_NEAR(World::Get<AudioOutput>().listenerVolume, 0.7f, 1e-4f);
        EXPECT_EQ(Screen().renderScale, 1.0f);
        EXPECT_FALSE(Screen().isResolutionFitted) << "one step leaves the automatic scale for the full size";
        EXPECT_EQ(Screen().targetFrameRate, 60);
    }
    // The settings are not opened and no time is run here, so the stored values must be in force
    // as soon as the game stands.
    GameFixture restarted({.scene = SceneName::Title, .dataFolder = folder.Path()});
    EXPECT_NEAR(SettingsManager::VSettings()->Volume, 0.7f, 1e-4f);
    EXPECT_FALSE(SettingsManager::VSettings()->AutoResolution);
    EXPECT_EQ(SettingsManager::VSettings()->ResoIndex, 0);
    EXPECT_EQ(Screen().targetFrameRate, 60);
}

/// The name of the chosen button pictures, as the settings' list shows it.
int ShownButtonPictureNames()
{
    int shown = 0;
    // Each name shown adds one, so a list that drew two names over each other would give 2, and an
    // empty one 0.
    for (const char* name : {"settings.glyphs.keyboard", "settings.glyphs.letters", "settings.glyphs.shapes"})
        shown += IsShown(Phrase(name));
    return shown;
}

TEST(Title, OnTheKeyboardLeftAndRightChangeEveryKindOfSettingRow)
{
    GameFixture game({.scene = SceneName::Title});
    game.RunFor(0.5f);
    Choose(game, "title.settings");
    ASSERT_TRUE(SettingsGUIManager::IsOpen());
    EXPECT_FALSE(IsShown(Phrase("settings.stick_follow"))) << "a row that only a touch screen uses";
    EXPECT_EQ(ShownButtonPictureNames(), 1);

    // The language row is chosen when the settings open. From here the index goes 0, 1 with Right,
    // 0 and 8 with two Lefts, then 0 and 1 with two Rights, which leaves Japanese set when Escape
    // closes the settings.
    game.TapKey(Key::Right);
    EXPECT_EQ(SettingsManager::VSettings()->Language, 1);
    EXPECT_TRUE(IsShown("設定"));
    EXPECT_EQ(ShownButtonPictureNames(), 1) << "the list of button pictures follows the language";
    game.TapKey(Key::Left);
    game.TapKey(Key::Left);
    EXPECT_EQ(SettingsManager::VSettings()->Language, 8) << "left wraps round to the last language";
    game.TapKey(Key::Right);
    EXPECT_TRUE(IsShown("Settings"));
    game.TapKey(Key::Right);
    game.TapKey(Key::Escape);
    game.RunFor(0.2f);
    EXPECT_TRUE(IsShown("日本語")) << "the title's own language choice follows the one made in the settings";
    EXPECT_FALSE(IsShown("English"));
    Choose(game, "title.settings");
    // Opened again, the settings start on the language row once more, and one Left goes from 1
    // back to 0, English, which the words looked for below need.
    game.TapKey(Key::Left);
    EXPECT_TRUE(IsShown("Settings"));

    for (int i = 0; i < 4; ++i) // Vibration
        game.TapKey(Key::Down);
    // Remembered before the key press, so the check holds whichever way the switch stood at first.
    const bool vibrates = SettingsManager::VSettings()->Vibration;
    game.TapKey(Key::Right);
    EXPECT_NE(SettingsManager::VSettings()->Vibration, vibrates);
    for (int i = 0; i < 5; ++i) // Render scale
        game.TapKey(Key::Down);
    game.TapKey(Key::Left);
    EXPECT_EQ(SettingsManager::VSettings()->ResoIndex, 3) << "left steps back round to the smallest scale";
    game.TapKey(Key::Right);
    EXPECT_EQ(SettingsManager::VSettings()->ResoIndex, 0);
}

TEST(Title, OnAPhoneTheSettingsOfferTheTouchRows)
{
    // The counterpart of the keyboard test, where the same row must be missing.
    GameFixture game({.scene = SceneName::Title, .isPhone = true});
    game.RunFor(0.5f);
    Choose(game, "title.settings");
    EXPECT_TRUE(IsShown(Phrase("settings.stick_follow")));
}

TEST(Title, TheLanguageChoiceSwitchesEveryTextAtOnceAndIsKept)
{
    GameFixture game({.scene = SceneName::Title});
    game.RunFor(0.5f);
    game.Click(FindText("English").value());
    // This lookup must come after the first click: value() throws if the words are not on the
    // screen.
    game.Click(FindText("日本語").value());
    EXPECT_TRUE(IsShown("スタート"));
    EXPECT_EQ(SettingsManager::VSettings()->Language, 1);

    game.Tap("Up"); // From Start round to the language choice, which a confirm steps on.
    game.Tap("Jump");
    // The index stood at 1 for Japanese, and the confirm moves on to the next language, with the
    // Start button's text changing along with it.
    EXPECT_TRUE(IsShown("繁體中文"));
    EXPECT_TRUE(IsShown("開始"));
}

TEST(Title, ErasingTheDataBringsBackTheFirstPlay)
{
    GameFixture game({.scene = SceneName::Title});
    // Something for the erasing to remove: the last check of this test looks for it again.
    SaveStore().Save(SaveKeyUtility::ReachedLV_B, true);
    game.RunFor(0.5f);
    Choose(game, "title.erase");
    EXPECT_TRUE(IsShown(Phrase("title.erase_question")));
    game.Tap("Menu"); // Keeps it.
    EXPECT_FALSE(IsShown(Phrase("title.erase_question")));
    // Read with false as its default, so it shows that the save is still there after the question
    // was declined.
    EXPECT_TRUE(SaveStore().Load(SaveKeyUtility::TutorialDone, false));

    Choose(game, "title.erase");
    // The answer that erases is one step down from the one chosen first.
    game.Tap("Down");
    game.Tap("Jump");
    ASSERT_TRUE(game.RunUntil([] { return Arrived(SceneName::Title) && TitleManagerShown(); }));
    // FirstPlay falls back to true and the two below to false, so an erased save passes through
    // its defaults alone, while any key left over from before would show.
    EXPECT_TRUE(SaveStore().Load(SaveKeyUtility::FirstPlay, true));
    EXPECT_FALSE(SaveStore().Load(SaveKeyUtility::TutorialDone, false));
    EXPECT_FALSE(SaveStore().Load(SaveKeyUtility::ReachedLV_B, false));
}

TEST(Title, AMinuteWithoutInputPlaysTheReelAndMenuLeavesItForTheCity)
{
    GameFixture game({.scene = SceneName::Title});
    game.SetLeftStick({0.3f, 0.8f}); // A resting stick is no input.
    // With the check for the reel below, this pins the wait to between 59 and 64 seconds.
    game.RunFor(59.0f);
    EXPECT_EQ(Scenes().Active().Name(), SceneName::Title);
    ASSERT_TRUE(game.RunUntil([] { return Arrived(PVTimeChecker::pvScene); }, 5.0f));
    game.SetLeftStick({});
    game.RunFor(3.0f);
    game.Tap("Menu");
    ASSERT_TRUE(game.RunUntil([] { return Arrived(SceneName::City); }));
    // The default is a zone other than the expected one, so a key that was not written fails the
    // check.
    EXPECT_EQ(SaveStore().Load(SaveKeyUtility::CurrentZoneType, ZoneType::Bread), ZoneType::Other);
}

TEST(Title, AnUnwritableSaveFolderIsToldOnceARun)
{
    {
        // An ordinary run first, to show that the notice does not simply appear at every start.
        GameFixture writable({.scene = SceneName::Title});
        writable.RunFor(0.5f);
        EXPECT_FALSE(IsShown(Phrase("title.not_kept")));
    }
    TemporaryFolder folder;
    // A plain file stands where the path needs a folder, so nothing can be created beneath it,
    // whatever rights the tests run with.
    ASSERT_TRUE(ReplaceFile(folder.Path() / "a file", "not a folder"));
    GameFixture game({.scene = SceneName::Title, .dataFolder = folder.Path() / "a file" / "vorrel"});
    game.RunFor(0.5f);
    EXPECT_TRUE(IsShown(Phrase("title.not_kept")));
    // Half a second has already gone by, so this wait ends after the notice's time is up.
    game.RunFor(TitleManager::Instance()->notKeptNoticeTime);
    EXPECT_FALSE(IsShown(Phrase("title.not_kept"))) << "it goes by itself";
    // Goes away and comes back within the same game, as the notice is due once a run and not once
    // for each opening of the title.
    Choose(game, "title.credits");
    ASSERT_TRUE(game.RunUntil([] { return Arrived(SceneName::Credits); }));
    SceneChanger::Load(SceneName::Title);
    ASSERT_TRUE(game.RunUntil([] { return Arrived(SceneName::Title) && TitleManagerShown(); }));
    game.RunFor(0.5f);
    EXPECT_FALSE(IsShown(Phrase("title.not_kept"))) << "a return to the title does not say it again";
}

TEST(Title, TheCreditsEndOnTheirThanksAndNoNamePassesUnderTheButtons)
{
    GameFixture game({.scene = SceneName::Credits});
    ASSERT_TRUE(game.RunUntil([] { return IsShown(Phrase("credits.to_title")); }));
    constexpr float halfButton = 150.0f;
    constexpr float halfRole = 160.0f; // The roles stand right-aligned in a box this wide on each side of its centre.
    // With the button's text at x = 1100, its left edge is at 950, and a role's centre would have
    // to stay left of 790.
    const float buttonsLeft = FindText(Phrase("credits.to_title"))->x - halfButton;
    int seen = 0;
    for (int second = 0; second < 60; ++second) {
        game.RunFor(1.0f);
        // One role stands for the roll here. It is looked for once a second, and only the moments
        // when it is on screen are checked.
        if (const std::optional<Vec2> role = FindText(Phrase("credits.role.navigation"))) {
            ++seen;
            ASSERT_LT(role->x + halfRole, buttonsLeft) << "at " << second << " s";
        }
    }
    // Without this, a role that was not found at all would let the loop pass with nothing checked.
    EXPECT_GT(seen, 0);
    EXPECT_TRUE(IsShown(Phrase("credits.thanks"))) << "the roll must not run on into an empty screen";
}

TEST(Title, QuitEndsTheProgram)
{
    GameFixture game({.scene = SceneName::Title});
    game.RunFor(0.5f);
    Choose(game, "title.quit");
    // Quitting is a request that the world holds, so the test can still read it after the button
    // was pressed.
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
    // The fixture has already opened the title with its own host, so the new one is asked only
    // once the title is loaded again.
    InstallHost<ConsentAskingHost>();
    const auto reopenTitle = [&game] {
        const Ref<TitleManager> before = TitleManager::Instance();
        SceneChanger::Load(SceneName::Title);
        // The scene has the same name before and after, so the name cannot tell the new title from
        // the old one. The old manager must be gone and another must have taken its place.
        ASSERT_TRUE(game.RunUntil([&] { return !before && TitleManager::Instance() && Arrived(SceneName::Title); }));
        game.RunFor(0.5f);
    };
    reopenTitle();
    ASSERT_TRUE(IsShown(Phrase("title.consent")));

    Choose(game, "title.start");
    game.RunFor(0.5f);
    // Start must only have opened the dialog: the scene is still the title, and closing the dialog
    // below does not lead on either.
    EXPECT_EQ(Scenes().Active().Name(), SceneName::Title);
    EXPECT_TRUE(IsShown(TitleManager::consentDialogTitle));
    EXPECT_TRUE(IsShown(TitleManager::consentDialogText));
    game.Tap("Jump"); // The dialog's own button.
    game.RunFor(0.3f);
    EXPECT_FALSE(IsShown(TitleManager::consentDialogText));
    EXPECT_EQ(Scenes().Active().Name(), SceneName::Title);

    game.Click(ScreenRectOf(TitleManager::Instance()->zlektoggle->Object()).Centre());
    // Both reads fall back to 0, so the first shows that the consent was written there and the
    // second that it was not written to the game's own preferences.
    EXPECT_EQ(XPlayerPrefs::GetInt(TitleManager::consentKey, 0), 1);
    EXPECT_EQ(Preferences().Load(TitleManager::consentKey, 0), 0) << "the maker's file holds it, not ours";

    // Loads the title once more, so the toggle must get its state from what was kept and not from
    // the click.
    reopenTitle();
    EXPECT_TRUE(TitleManager::Instance()->zlektoggle->IsOn());
    Choose(game, "title.start");
    EXPECT_TRUE(game.RunUntil([] { return Arrived(SceneName::City); }));
    EXPECT_FALSE(IsShown(TitleManager::consentDialogText));
}

TEST(Title, TheReelNamesItsWayOutAndATapOrAClickLeavesIt)
{
    for (const bool isPhone : {false, true}) {
        SCOPED_TRACE(isPhone ? "phone" : "desktop");
        GameFixture game({.scene = PVTimeChecker::pvScene, .isPhone = isPhone});
        game.RunFor(2.0f);
        EXPECT_TRUE(IsShown(Phrase(isPhone ? "pv.tap_to_play" : "pv.play")));
        game.Click({640, 360});
        ASSERT_TRUE(game.RunUntil([] { return Arrived(SceneName::City); }));
    }
}

TEST(PauseMenu, SettingsOpenedFromItGoBackToItStillPaused)
{
    GameFixture game;
    game.RunFor(2.5f);
    const auto openSettings = [&game] {
        game.Tap("Menu");
        ASSERT_TRUE(MenuManager::IsOpen());
        EXPECT_EQ(TimeScaleManager::TimeScale(), 0.0f);
        // The settings are one step below the button that is chosen when the pause menu opens.
        game.Tap("Down");
        game.Tap("Jump");
        game.Step();
        ASSERT_TRUE(SettingsGUIManager::IsOpen());
        EXPECT_FALSE(MenuManager::IsOpen());
        EXPECT_EQ(TimeScaleManager::TimeScale(), 0.0f);
    };
    // Esc on the keyboard and Start on a pad, then the panel's own close button, up past the button pictures.
    const auto closeButton = [&game] {
        game.Tap("Up");
        game.Tap("Up");
        game.Tap("Jump");
    };
    // The three ways out are tried in turn in one game, so each round has to end with the menu
    // closed and time running, or the next one could not open it again.
    for (const auto& leave : std::vector<std::function<void()>>{[&game] { game.TapKey(Key::Escape); },
                                                                [&game] { game.Tap("Menu"); }, closeButton}) {
        openSettings();
        leave();
        game.RunFor(0.2f);
        EXPECT_FALSE(SettingsGUIManager::IsOpen());
        EXPECT_TRUE(MenuManager::IsOpen()) << "only the settings close";
        EXPECT_EQ(TimeScaleManager::TimeScale(), 0.0f);
        // The settings give the menu back with Resume chosen, so a confirm without any step ends
        // the pause.
        game.Tap("Jump"); // Resume
        EXPECT_FALSE(MenuManager::IsOpen());
        EXPECT_EQ(TimeScaleManager::TimeScale(), 1.0f);
        game.RunFor(0.5f);
    }
}

} // namespace
} // namespace vorrel
