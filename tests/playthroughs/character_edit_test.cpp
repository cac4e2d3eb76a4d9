/*
 * Plays the character editor through its on-screen buttons and compares looks by their serialized
 * JSON text. Each GameFixture is one run of the game, and a temporary data folder handed from run
 * to run carries a saved look from the editor to the city and back. The editor's bodies are
 * reached through the controller's male and female, the city's through the human's child objects.
 */
#include "drive/game_fixture.h"
#include "drive/screen_texts.h"
#include "drive/temporary_folder.h"
#include "engine/scene/find.h"
#include "engine/scene/scene_manager.h"
#include "game/core/scene_name.h"
#include "game/player/human/character_custom_controller.h"
#include "game/player/human/vhuman.h"
#include "game/player/vorrel_manager.h"

namespace vorrel {
namespace {

using Vestiro::CharacterCustomController;
using Vestiro::CharacterCustomization;

// Finds the button by the text on screen. If the label is not shown, the ASSERT leaves only this
// helper and the test carries on, so later look comparisons may fail too. The two steps let the
// click take effect before the caller reads a look.
void Press(GameFixture& game, std::string_view label)
{
    const std::optional<Vec2> button = FindText(label);
    ASSERT_TRUE(button.has_value()) << label;
    game.Click(*button);
    game.Step(2);
}

std::string WornLook(const CharacterCustomization& look)
{
    return look.GetSetup()->SerializeToJson();
}

TEST(CharacterEdit, ALookMadeInTheEditorIsWornInTheCityAfterARestart)
{
    // Declared ahead of every game, so the folder outlives them all. The inner scopes below end
    // one run before the next opens the same folder.
    const TemporaryFolder saves;
    std::string made;
    {
        GameFixture game({.scene = SceneName::CharacterEdit, .dataFolder = saves.Path()});
        game.RunFor(0.5f);
        const CharacterCustomization& man = *FindFirst<CharacterCustomController>()->male;
        const std::string first = WornLook(man);
        Press(game, "Random");
        // Kept as a string, because the customization it is read from goes away with this game.
        made = WornLook(man);
        EXPECT_NE(made, first) << "a random look is another look";
        Press(game, "Save");
    }
    {
        GameFixture game({.dataFolder = saves.Path()});
        game.RunFor(0.5f);
        const auto* look = VorrelManager::Instance()->VHumanScript->Object().GetInChildren<CharacterCustomization>();
        ASSERT_NE(look, nullptr);
        EXPECT_EQ(WornLook(*look), made);
    }
    {
        GameFixture game({.scene = SceneName::CharacterEdit, .dataFolder = saves.Path()});
        game.RunFor(0.5f);
        EXPECT_EQ(WornLook(*FindFirst<CharacterCustomController>()->male), made) << "the editor starts from it";
        Press(game, "Clear");
    }
    GameFixture game({.dataFolder = saves.Path()});
    game.RunFor(0.5f);
    const auto* look = VorrelManager::Instance()->VHumanScript->Object().GetInChildren<CharacterCustomization>();
    EXPECT_NE(WornLook(*look), made) << "cleared, the city's human wears the first look again";
}

TEST(CharacterEdit, TheGenderButtonShowsTheOtherBodyDressedAsItWas)
{
    GameFixture game({.scene = SceneName::CharacterEdit});
    game.RunFor(0.3f);
    const CharacterCustomController& controller = *FindFirst<CharacterCustomController>();
    EXPECT_TRUE(controller.male->Object().IsActive());
    EXPECT_FALSE(controller.female->Object().IsActive());
    // Read while her object is still inactive, to have her look from before the first switch.
    const std::string woman = WornLook(*controller.female);
    Press(game, "Man / Woman");
    EXPECT_FALSE(controller.male->Object().IsActive());
    EXPECT_TRUE(controller.female->Object().IsActive());
    EXPECT_EQ(WornLook(*controller.female), woman) << "the switch must not strip her";

    Press(game, "Random");
    const std::string dressed = WornLook(*controller.female);
    // Two presses go to the man and back, so the woman must still wear the random look she was
    // given.
    Press(game, "Man / Woman");
    Press(game, "Man / Woman");
    EXPECT_EQ(WornLook(*controller.female), dressed);
}

TEST(CharacterEdit, APadWorksTheButtonsAndMenuGoesBackToTheTitle)
{
    GameFixture game({.scene = SceneName::CharacterEdit});
    game.RunFor(0.5f);
    const CharacterCustomController& controller = *FindFirst<CharacterCustomController>();
    const std::string first = WornLook(*controller.male);
    game.Tap("Jump"); // Random, the first button.
    game.Step(2);
    EXPECT_NE(WornLook(*controller.male), first);
    game.Tap("Menu");
    EXPECT_TRUE(game.RunUntil([] { return Scenes().Active().Name() == SceneName::Title; }, 5.0f));
}

} // namespace
} // namespace vorrel
