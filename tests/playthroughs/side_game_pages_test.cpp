/*
 * Takes both side games through their opening pages with Jump, and checks when the Pause label
 * appears and what a click on it does. The same steps run for each scene, paired with the function
 * that reads that game's page index.
 */
#include "content/minigames/minigame_scenes.h"
#include "drive/game_fixture.h"
#include "drive/screen_texts.h"
#include "engine/ui/phrases.h"
#include "game/minigames/board/othello_manager.h"
#include "game/minigames/cube/animal_puzzle_manager.h"
#include "game/ui/menus/menu_manager.h"

#include <gmock/gmock.h>

namespace vorrel {
namespace {

int BoardPage()
{
    return OthelloManager::Instance()->currentDiscriptionIndex;
}

int CubePage()
{
    return AnimalPuzzleManager::Instance()->currentDiscriptionIndex;
}

/// The pages lie under a cover, and the Pause button under it would only have turned the page.
TEST(SideGamePages, ThePauseButtonShowsOnlyOnceTheGameIsOnAndAClickOnItThenOnlyPauses)
{
    for (auto [scene, page] :
         {std::pair{minigames::boardGameScene, &BoardPage}, {minigames::cubePuzzleScene, &CubePage}}) {
        GameFixture game({.scene = scene});
        game.RunFor(0.3f);
        EXPECT_FALSE(FindText(Phrase("side.pause")).has_value()) << scene << ": shown over the pages";
        game.Tap("Jump");
        EXPECT_EQ(page(), 1) << scene;
        // One tap has led to page 1; two more lead to the choice, and the fourth, below, starts
        // the game.
        for (int more = 0; more < 2; ++more)
            game.Tap("Jump");
        EXPECT_FALSE(FindText(Phrase("side.pause")).has_value()) << scene << ": shown over the choice";
        game.Tap("Jump");
        game.Step();

        const std::optional<Vec2> pause = FindText(Phrase("side.pause"));
        ASSERT_TRUE(pause.has_value()) << scene << ": not shown in the game";
        game.Point(*pause, GameFixture::PointerAction::Move);
        game.Step(2);
        game.Click(*pause);
        EXPECT_TRUE(MenuManagerWithoutUIManager::IsOpen()) << scene;
        // The index reads 0 again in play, so a click that also turned a page would show here.
        EXPECT_EQ(page(), 0) << scene << ": the pages came back";
    }
}

} // namespace
} // namespace vorrel
