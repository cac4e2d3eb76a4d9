#include "engine/scene/scene_object.h"
#include "game/minigames/board/othello.h"
#include "game/minigames/board/othello_select.h"

#include "support/test_world.h"

namespace vorrel {
namespace {

using enum Stone;

/// A 6 by 6 board with no figures to show, emptied so that each test lays out its own position.
class BoardRules : public testing::Test {
protected:
    BoardRules()
    {
        othello = &NewObject("Othello").Add<Othello>();
        othello->CellFolder = NewObject("Cells");
        othello->cellTemplate = Instantiate(Template("Square", [](SceneObject& root) { root.Add<OthelloCell>(); }));
        othello->blackTemplate = Template("Black", [](SceneObject&) {});
        othello->whiteTemplate = Template("White", [](SceneObject&) {});
        othello->Init();
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 6; ++x)
                othello->Cell(x, y)->Set(Empty);
        othello->OnPutCow_Black.Add([this] { summons.push_back(Snapshot()); });
    }

    void Lay(Stone stone, std::initializer_list<std::pair<int, int>> squares)
    {
        for (const auto& [x, y] : squares)
            othello->Cell(x, y)->Set(stone);
    }

    /// The board as 36 letters, row by row: B, W or a dot.
    std::string Snapshot() const
    {
        std::string board;
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 6; ++x)
                board += "BW."[int(othello->Cell(x, y)->stone)];
        return board;
    }

    TestWorld world;
    Othello* othello = nullptr;
    std::vector<std::string> summons; ///< The board as each black summon saw it.
};

TEST_F(BoardRules, AMoveTurnsEachTrappedLineInOrderWithOneSummonPerCow)
{
    Lay(Black, {{0, 0}, {3, 2}});
    Lay(White, {{1, 0}, {2, 0}, {3, 1}});
    EXPECT_EQ(othello->CountStone(3, 0), 3);
    EXPECT_EQ(othello->PutStone(3, 0), 4);

    // Along -x first, nearest cow first, then along +y, and the placed cow last.
    ASSERT_EQ(summons.size(), 4u);
    EXPECT_EQ(summons[0].substr(0, 4), "BWB.");
    EXPECT_EQ(summons[1].substr(0, 4), "BBB.");
    EXPECT_EQ(summons[2][6 + 3], 'B');
    EXPECT_EQ(summons[3].substr(0, 4), "BBBB");
    EXPECT_EQ(othello->black_count, 6);
    EXPECT_EQ(othello->white_count, 0);
}

TEST_F(BoardRules, ATakenSquareOrOneThatTrapsNothingChangesNothing)
{
    Lay(Black, {{0, 0}});
    Lay(White, {{1, 0}, {0, 1}});
    const std::string before = Snapshot();
    for (const auto& [x, y] : {std::pair{1, 0}, {0, 0}, {5, 5}, {2, 1}, {6, 0}})
        EXPECT_EQ(othello->PutStone(x, y), 0) << x << ", " << y;
    EXPECT_EQ(Snapshot(), before);
    EXPECT_TRUE(summons.empty());
}

TEST_F(BoardRules, ASideWithNoMovePassesAndTheGameEndsWhenNeitherCanMove)
{
    // White, to move next, has no square; Black still has (3, 0).
    Lay(Black, {{0, 0}});
    Lay(White, {{1, 0}, {2, 0}});
    EXPECT_EQ(othello->Change(), 2);
    EXPECT_EQ(othello->player, Black);

    ASSERT_EQ(othello->PutStone(3, 0), 3);
    EXPECT_EQ(othello->Change(), 3) << "only black cows are left";
}

TEST(BoardCursor, WrapsRoundAtBothEdgesAndMarksTheSquareAcross)
{
    TestWorld world;
    SceneObject& frame = NewObject("Cursor");
    frame.SetLocalPosition({1, 0, 1});
    auto& cursor = frame.Add<OthelloSelect>();
    world.RunFrames();
    EXPECT_EQ(cursor.currentPosition.X, 4);
    EXPECT_EQ(cursor.currentPosition.Y, 2);
    for (const auto& [X, Y, wrappedX, wrappedY] : {std::tuple{6, -1, 0, 5}, {-1, 6, 5, 0}, {3, 1, 3, 1}}) {
        cursor.Move(X, Y);
        EXPECT_EQ(cursor.currentPosition.X, wrappedX);
        EXPECT_EQ(cursor.currentPosition.Y, wrappedY);
    }
    // Cursor (3, 1) stands over square x 1, y 3, three units a square from where it began.
    EXPECT_THAT(cursor.Object().LocalPosition(), IsNear(Vec3(1, 0, 1) + Vec3(-3, 0, -9), 1e-4f));
}

} // namespace
} // namespace vorrel
