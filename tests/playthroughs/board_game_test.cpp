/*
 * Plays the board game through the same input a player has: once from the park against the
 * computer and back, once with two players and the mouse. The helpers read the live board through
 * the manager's singleton; BestSquare picks a move, ArrowTo brings the cursor there, and copies
 * from Stones taken before and after a move are compared with Changed. The board's x and y are
 * swapped against the cursor's X and Y throughout.
 */
#include "content/city/city_places.h"
#include "content/minigames/minigame_scenes.h"
#include "drive/screen_texts.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "engine/ui/phrases.h"
#include "game/core/scene_name.h"
#include "game/minigames/board/othello.h"
#include "game/minigames/board/othello_manager.h"
#include "game/minigames/board/othello_select.h"
#include "game/ui/menus/menu_manager.h"
#include "game/world/zones/zone_manager.h"
#include "support/player_game.h"

namespace vorrel {
namespace {

using Phase = OthelloManager::Phase;

// Looked up anew at each call, and dereferenced without a check, so the board's scene has to be
// loaded.
OthelloManager& Manager()
{
    return *OthelloManager::Instance();
}

Othello& Board()
{
    return *Manager().othello;
}

// Copies the stones row by row, so that two copies taken at different times can be compared cell
// by cell.
std::vector<Stone> Stones()
{
    std::vector<Stone> stones;
    for (int y = 0; y < Board().MATRIX_NUM; ++y)
        for (int x = 0; x < Board().MATRIX_NUM; ++x)
            stones.push_back(Board().Cell(x, y)->stone);
    return stones;
}

// A legal move changes at least 2 cells: the one that is filled and one that is turned. Both lists
// must have the same length.
int Changed(const std::vector<Stone>& before, const std::vector<Stone>& after)
{
    int changed = 0;
    for (std::size_t i = 0; i < before.size(); ++i)
        changed += before[i] != after[i];
    return changed;
}

/// The legal square that turns the most cows.
std::pair<int, int> BestSquare()
{
    // Stays at -1, -1 if no square turns anything. Of several equally good squares the first one
    // found is kept, so the choice is the same for the same board.
    std::pair<int, int> best{-1, -1};
    int most = 0;
    for (int y = 0; y < Board().MATRIX_NUM; ++y)
        for (int x = 0; x < Board().MATRIX_NUM; ++x)
            if (const int n = Board().CountStone(x, y); n > most)
                best = {x, y}, most = n;
    return best;
}

/// Walks the cursor there with the arrow keys, as the screen shows it: right along the board's y, down along x.
void ArrowTo(GameFixture& game, int x, int y)
{
    OthelloSelect& cursor = *Board().OthelloSelectScript;
    // Loops until the cursor has arrived, so the square must lie on the board. The position is
    // read again after each tap.
    while (cursor.currentPosition.X != y)
        game.TapKey(cursor.currentPosition.X < y ? Key::Right : Key::Left);
    while (cursor.currentPosition.Y != x)
        game.TapKey(cursor.currentPosition.Y < x ? Key::Down : Key::Up);
}

// Begins on page 0 and ends with the choice of mode open. An ASSERT that fails in here leaves this
// helper but not the test that called it.
void ReadThePages(GameFixture& game)
{
    ASSERT_EQ(Manager().currentPhase, Phase::Discription);
    game.TapKey(Key::Right);
    EXPECT_EQ(Manager().currentDiscriptionIndex, 1);
    // From page 1 to page 0, then round to page 2.
    game.TapKey(Key::Left);
    game.TapKey(Key::Left);
    EXPECT_EQ(Manager().currentDiscriptionIndex, 2) << "back from the first page is the last";
    game.Tap("Jump");
    EXPECT_EQ(Manager().currentPhase, Phase::ChooseMode);
    EXPECT_TRUE(Manager().BattleChoiceObject->IsOpen());
}

/// Counts the summons that each side's cows raise.
struct SummonCount {
    int black = 0;
    int white = 0;
    // The listeners keep this object's address, so it must neither be moved nor die while the
    // board can still raise summons.
    explicit SummonCount(Othello& board)
    {
        board.OnPutCow_Black.Add([this] { ++black; });
        board.OnPutCow_White.Add([this] { ++white; });
    }
};

// The door's zone has to be noticed before Mount means anything there; the long second wait covers
// the change of scene.
void GoToTheBoardGame(PlayerGame& game)
{
    game.RunFor(0.3f);
    game.Teleport(city::place::boardGameDoor.position);
    ASSERT_TRUE(game.RunUntil([] { return ZoneManager::CurrentZoneType() == ZoneType::Othello; }, 2.0f));
    game.Tap("Mount");
    ASSERT_TRUE(game.RunUntil([] { return Scenes().Active().Name() == minigames::boardGameScene; }, 15.0f));
    game.RunFor(0.5f);
}

TEST(BoardGame, AWholeGameAgainstTheCowsFromTheParkAndBack)
{
    PlayerGame game;
    GoToTheBoardGame(game);
    ReadThePages(game);
    game.Tap("Jump"); // The first choice: against the cows.
    game.Step();
    ASSERT_EQ(Manager().currentPhase, Phase::Battle);
    ASSERT_EQ(Board().othelloMode, Othello::OthelloMode::Cow);
    EXPECT_EQ(Board().black_count + Board().white_count, 4);

    // Listens only now, with the four opening cows already on the board, so that the counts hold
    // nothing but moves.
    SummonCount summons(Board());
    int moves = 0, ownSummons = 0, cowSummons = 0;
    // One pass handles one turn. The cap of 40 ends a game that hangs, and the check for Result
    // below then fails.
    while (Manager().currentPhase == Phase::Battle && moves < 40) {
        ++moves;
        // The side to move is read from the board and not assumed to alternate.
        if (Board().player == Stone::Black) {
            const auto [x, y] = BestSquare();
            ASSERT_GE(x, 0);
            ArrowTo(game, x, y);
            const std::vector<Stone> before = Stones();
            game.Tap("Jump");
            ownSummons += Changed(before, Stones());
            continue;
        }
        // The computer's turn: it waits 1 to 3 s of game time, and the pause holds that wait.
        const std::vector<Stone> before = Stones();
        const float start = Time().Now();
        game.Tap("Menu");
        ASSERT_TRUE(MenuManagerWithoutUIManager::IsOpen());
        // Longer than the longest wait of 3 s, so a timer that ran on through the pause would move
        // the cows here.
        game.RunFor(3.5f);
        EXPECT_EQ(Changed(before, Stones()), 0) << "the cows moved while the game was paused";
        game.Tap("Menu");
        ASSERT_FALSE(MenuManagerWithoutUIManager::IsOpen());
        game.Tap("Jump"); // Refused: not the player's turn.
        // Had the Jump above been accepted, the board would have changed at once and the wait
        // below would come out too short.
        EXPECT_TRUE(game.RunUntil([&] { return Changed(before, Stones()) > 0; }, 4.0f));
        // Measured in game time, so the 3.5 s spent in the menu do not count towards the limit of
        // 3.2.
        const float waited = Time().Now() - start;
        EXPECT_GE(waited, 1.0f);
        EXPECT_LE(waited, 3.2f);
        cowSummons += Changed(before, Stones());
        // The cows may move again before the player's turn comes. Such moves are missing from
        // cowSummons, which is why white's count is compared with GE and black's with EQ.
        ASSERT_TRUE(game.RunUntil(
            [] { return Board().player == Stone::Black || Manager().currentPhase != Phase::Battle; }, 15.0f));
    }
    ASSERT_EQ(Manager().currentPhase, Phase::Result) << "after " << moves << " moves";
    // Each cell that the player's moves changed has raised one summon, the placed cow included.
    EXPECT_EQ(summons.black, ownSummons);
    EXPECT_GE(summons.white, cowSummons);
    EXPECT_GT(summons.white, 0);

    const auto& m = Manager();
    // Adds up three flags: exactly one of the results may show.
    const int shownResults = m.TextObj_YouWin->IsActive() + m.TextObj_CowWin->IsActive() + m.TextObj_Draw->IsActive();
    EXPECT_EQ(shownResults, 1);
    EXPECT_EQ(m.TextObj_YouWin->IsActive(), Board().black_count > Board().white_count);
    EXPECT_EQ(m.CowCountText_Black->text, std::to_string(Board().black_count));

    const Vec2 back = FindText(Phrase("side.back_to_park")).value();
    game.Point(back, GameFixture::PointerAction::Move);
    game.Step(4);
    game.Click(back);
    ASSERT_TRUE(game.RunUntil([] { return Scenes().Active().Name() == SceneName::City; }, 15.0f));
    game.RunFor(0.5f);
    EXPECT_LT(Distance(game.Position(), city::place::boardGameDoor.position), 4.0f) << "back at the booth's door";
    // Standing where it came back, with no step taken, Mount plays again.
    EXPECT_EQ(ZoneManager::CurrentZoneType(), ZoneType::Othello);
    game.Tap("Mount");
    EXPECT_TRUE(game.RunUntil([] { return Scenes().Active().Name() == minigames::boardGameScene; }, 15.0f));
}

TEST(BoardGame, TwoPlayersTakeTurnsWithTheMouse)
{
    GameFixture game({.scene = minigames::boardGameScene});
    game.RunFor(0.3f);
    // Two Jumps turn pages 0 and 1; the third leaves page 2 for the choice of mode.
    for (int page = 0; page < 3; ++page)
        game.Tap("Jump");
    game.TapKey(Key::Down); // To the second choice.
    game.Tap("Jump");
    game.Step();
    ASSERT_EQ(Board().othelloMode, Othello::OthelloMode::Player);
    EXPECT_TRUE(Manager().TextObj_Player1Turn->IsActive());

    for (const Stone mover : {Stone::Black, Stone::White, Stone::Black, Stone::White}) {
        ASSERT_EQ(Board().player, mover);
        const auto [x, y] = BestSquare();
        // A click needs a pixel, so the cell's place in the world is projected through the camera.
        const Vec3 square = Board().Cell(x, y)->Object().Position();
        const Vec2 pixel(Camera::Main()->WorldToScreen(square));
        game.Point(pixel, GameFixture::PointerAction::Move);
        game.Step(2);
        EXPECT_EQ(Board().OthelloSelectScript->currentPosition.X, y) << "the cursor follows the mouse";
        const std::vector<Stone> before = Stones();
        game.Click(pixel);
        EXPECT_GE(Changed(before, Stones()), 2);
        EXPECT_EQ(Board().Cell(x, y)->stone, mover);
    }
    // After four moves it is the first player's turn again.
    EXPECT_TRUE(Manager().TextObj_Player1Turn->IsActive());

    const std::vector<Stone> before = Stones();
    game.Click(FindText(Phrase("side.pause")).value());
    EXPECT_TRUE(MenuManagerWithoutUIManager::IsOpen());
    EXPECT_EQ(Changed(before, Stones()), 0) << "the pause button's click placed a cow";
}

} // namespace
} // namespace vorrel
