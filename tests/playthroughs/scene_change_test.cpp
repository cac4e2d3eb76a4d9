/*
 * Drives scene changes from the title or the city and checks what holds while the loading scene is
 * up: sound is muted, further requests are dropped and menus stay shut. The tests ask for a load
 * by a click or through SceneChanger, step once so that loading begins, then run until
 * LoadSceneAcync reports its end. After that they look at the active scene, the time scale or the
 * sound.
 */
#include "drive/game_fixture.h"
#include "engine/audio/audio_output.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/user_data.h"
#include "engine/ui/phrases.h"
#include "engine/ui/text.h"
#include "game/audio/sound_manager.h"
#include "game/core/load_scene_acync.h"
#include "game/core/manager_container.h"
#include "game/core/save_key_utility.h"
#include "game/core/scene_changer.h"
#include "game/core/time_scale_manager.h"
#include "game/ui/menus/menu_manager.h"
#include "game/ui/menus/selectable_button_manager.h"
#include "game/ui/menus/settings_gui_manager.h"
#include "support/loudness.h"
#include "drive/screen_texts.h"

namespace vorrel {
namespace {

/// The peak of the mixed output while a sound effect plays.
float PlayAndListen(GameFixture& game)
{
    SoundManager::PlaySound(TestTone(0.2f));
    game.Step(4);
    // Taking the samples here discards what was mixed before, so the peak comes from the last four
    // steps alone.
    Audio().TakeMixedSamples();
    game.Step(4);
    return Peak(Audio().TakeMixedSamples());
}

TEST(SceneChange, GoesSilentlyThroughTheLoadingSceneAndTheSoundComesBack)
{
    GameFixture game({.scene = SceneName::Title, .audio = AudioDevice::Loopback});
    // Held from before the load, to prove afterwards that the same container came through and no
    // second one was made.
    const Ref<ManagerContainer> container = ManagerContainer::Instance();

    game.Click(FindText(Phrase("title.start")).value());
    game.Step();
    ASSERT_TRUE(LoadSceneAcync::IsLoading());
    EXPECT_TRUE(IsShown(Phrase("loading.title")));
    EXPECT_LT(PlayAndListen(game), 0.001f);
    // This request comes during a load and must be ignored: the test still ends in the city.
    SceneChanger::Load(SceneName::Title);

    std::vector<float> bar;
    float neck = 0.0f;
    ASSERT_TRUE(game.RunUntil([&] {
        // The loader can be gone on the last pass, so the bar is sampled only while it exists.
        if (const LoadSceneAcync* loader = LoadSceneAcync::Instance()) {
            bar.push_back(loader->loadSlider->Value());
            neck = loader->Object().FindChild("Neck")->LocalScale().y;
        }
        return !LoadSceneAcync::IsLoading();
    }));
    EXPECT_TRUE(std::ranges::is_sorted(bar));
    EXPECT_LT(bar.front(), 0.6f);
    EXPECT_NEAR(bar.back(), 0.85f, 0.05f);
    EXPECT_NEAR(neck, bar.back(), 0.05f);

    EXPECT_EQ(Scenes().Active().Name(), SceneName::City);
    EXPECT_THAT(FindAll<ManagerContainer>(), testing::ElementsAre(container.Get()));
    EXPECT_EQ(Preferences().Load(SaveKeyUtility::LoadScene, "unset"), "");
    EXPECT_GT(PlayAndListen(game), 0.1f);
}

TEST(SceneChange, TheFirstOfTwoRequestsWinsAndAnUnknownSceneLeadsToTheTitle)
{
    GameFixture game({.scene = SceneName::Title});
    LogCapture log;
    // Loading has to finish even when it is asked for with time stopped.
    TimeScaleManager::ToZero();
    SceneChanger::Load("Atlantis");
    // Asked for before the first step, yet the earlier request stands: one loader appears, and the
    // unknown name ends at the title.
    SceneChanger::Load(SceneName::City);
    game.Step();
    EXPECT_EQ(FindAll<LoadSceneAcync>().size(), 1u);

    ASSERT_TRUE(game.RunUntil([] { return !LoadSceneAcync::IsLoading(); }));
    EXPECT_EQ(Scenes().Active().Name(), SceneName::Title);
    EXPECT_EQ(log.Count("\"Atlantis\""), 1);

    game.Tap("Jump");
    EXPECT_TRUE(LoadSceneAcync::IsLoading());
}

/// The words on the menu button that is chosen now.
std::string ChosenWords()
{
    const SelectableButton* chosen = SelectableButtonManager::Instance()->CurrentSelectedButton();
    // No chosen button, or a button without a Text, gives an empty result instead of a null
    // access.
    const Text* label = chosen ? chosen->Object().GetInChildren<Text>() : nullptr;
    return label ? label->phrase : "";
}

TEST(SceneChange, NeitherTheSettingsNorThePauseMenuOpenUnderTheLoadingScreen)
{
    {
        GameFixture game({.scene = SceneName::Title});
        game.Click(FindText(Phrase("title.start")).value());
        game.Step();
        ASSERT_TRUE(LoadSceneAcync::IsLoading());
        // The title's menu still answers the pad under the loading screen.
        for (int i = 0; i < 10 && ChosenWords() != "title.settings"; ++i)
            game.Tap("Down");
        // The search gives up after ten presses. Without this check, a Jump on another button
        // would let the test pass without trying the settings.
        ASSERT_EQ(ChosenWords(), "title.settings");
        game.Tap("Jump");
        EXPECT_FALSE(SettingsGUIManager::IsOpen());
        ASSERT_TRUE(game.RunUntil([] { return !LoadSceneAcync::IsLoading(); }, 10.0f));
        // A menu opened during the load would have stopped time, so the scale is checked once the
        // city is up.
        EXPECT_EQ(TimeScaleManager::TimeScale(), 1.0f) << "the city comes paused, with no menu to resume it";
    }
    {
        GameFixture game;
        // Reloading the city puts the loading screen over a scene whose Menu button normally
        // pauses.
        SceneChanger::Reload();
        game.Step();
        game.Tap("Menu");
        EXPECT_FALSE(MenuManager::IsOpen());
        ASSERT_TRUE(game.RunUntil([] { return !LoadSceneAcync::IsLoading(); }, 10.0f));
        EXPECT_EQ(TimeScaleManager::TimeScale(), 1.0f) << "the city comes paused, with no menu to resume it";
    }
}

} // namespace
} // namespace vorrel
