/*
 * Plays the cube puzzle by key presses and checks the shuffle, the solve, the kept record and the
 * change of animal. ReadCube copies the live pieces into a CubeState of whole numbers,
 * SolveHalfTurns searches such states without touching the game, and SolveByKeys presses the
 * answer. The helpers reach the running game through Cube(), so a GameFixture with the puzzle
 * scene has to exist first. The order is ReadAndChoose, ShuffleByMount, then the turns.
 */
#include "content/minigames/minigame_scenes.h"
#include "drive/game_fixture.h"
#include "drive/temporary_folder.h"
#include "engine/scene/scene.h"
#include "engine/storage/user_data.h"
#include "engine/time/clock.h"
#include "game/audio/bgm.h"
#include "game/audio/bgm_manager.h"
#include "game/core/save_key_utility.h"
#include "game/minigames/cube/animal_puzzle_manager.h"
#include "game/minigames/cube/cube_manager.h"

#include <gmock/gmock.h>

#include <deque>
#include <map>

namespace vorrel {
namespace {

using Phase = AnimalPuzzleManager::Phase;

// Looked up afresh at each call, since the restart test builds a second game after the first is
// gone; a reference kept from the first would dangle.
CubeManager& Cube()
{
    return *AnimalPuzzleManager::Instance()->cubeManager;
}

/// The middle of a piece's glass, relative to the cube.
Vec3 PieceMiddle(const CubeCell& cell)
{
    const MeshRenderer& shell = *cell.Object().FindChild("Shell")->Get<MeshRenderer>();
    return Cube().Object().InverseTransformPoint(shell.WorldBounds().Centre());
}

/// Each piece's flags say which halves it lies in.
void ExpectFlagsMatchThePieces()
{
    for (const Ref<CubeCell>& cell : Cube().Cells) {
        // Only the sign of each coordinate counts: a middle at (0.5, -0.5, 0.5) needs the flags
        // true, false, true.
        const Vec3 middle = PieceMiddle(*cell);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(cell->XYZ[std::size_t(k)], middle[k] > 0) << cell->Object().name << " along " << k;
    }
}

/// The pieces as they are turned, each as a matrix of whole numbers, and where each began.
struct CubeState {
    // Runs parallel to corners, both in the order of Cube().Cells; a turn is measured from the
    // solved pose, so a piece at home has the identity.
    std::vector<glm::imat3x3> turns;
    // Each coordinate is 1 or -1 and never changes during a search, which is why Key() can leave
    // the corners out.
    std::vector<glm::ivec3> corners;

    std::string Key() const
    {
        std::string key;
        // Entries are -1, 0 or 1 and become '0', '1' or '2', nine characters a piece. A piece at
        // home reads 211121112.
        for (const glm::imat3x3& turn : turns)
            for (int c = 0; c < 3; ++c)
                for (int r = 0; r < 3; ++r)
                    key += char('1' + turn[c][r]);
        return key;
    }

    bool IsSolved() const
    {
        return std::ranges::all_of(turns, [](const glm::imat3x3& turn) { return turn == glm::imat3x3(1); });
    }

    /// A half turn of the + half along axis k.
    CubeState Turned(int k) const
    {
        // Starts as a copy, so pieces outside the turned half keep their turns and the state being
        // searched from stays as it was.
        CubeState next = *this;
        glm::imat3x3 half(1);
        for (int other = 0; other < 3; ++other)
            if (other != k)
                half[other][other] = -1;
        // The turn times the starting corner gives where the piece is now, and that place decides
        // whether it lies in the + half. The half turn multiplies from the left because it is
        // about the cube's axis, not the piece's own. For k = 0 it is diag(1, -1, -1): a piece at
        // home at (1, 1, 1) goes to (1, -1, -1).
        for (std::size_t i = 0; i < turns.size(); ++i)
            if ((turns[i] * corners[i])[k] > 0)
                next.turns[i] = half * turns[i];
        return next;
    }
};

CubeState ReadCube()
{
    CubeState state;
    for (const Ref<CubeCell>& cell : Cube().Cells) {
        const glm::mat3 turn = glm::mat3_cast(cell->Object().LocalRotation());
        glm::imat3x3 whole;
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 3; ++r)
                whole[c][r] = int(std::round(turn[c][r]));
        // Rounded before the cast above, because a cast alone would cut 0.9999 down to 0 and spoil
        // the key.
        state.turns.push_back(whole);
        // The transpose of a rotation is its inverse, so this carries the middle back to where the
        // piece began, even when the cube is read after a shuffle.
        const Vec3 middle = glm::transpose(turn) * PieceMiddle(*cell);
        state.corners.push_back({middle.x > 0 ? 1 : -1, middle.y > 0 ? 1 : -1, middle.z > 0 ? 1 : -1});
    }
    return state;
}

/// The fewest half turns that solve the cube, found by trying every way.
std::vector<int> SolveHalfTurns(const CubeState& start)
{
    // Maps each state reached to the state before it and the axis turned to get there. The start
    // has axis -1, which ends the walk back below.
    std::map<std::string, std::pair<std::string, int>> cameFrom{{start.Key(), {"", -1}}};
    std::deque<CubeState> open{start};
    // States leave the queue in order of their number of turns, so the first solved one has the
    // shortest way.
    while (!open.empty()) {
        const CubeState state = open.front();
        open.pop_front();
        if (state.IsSolved()) {
            std::vector<int> turns;
            // Walks from the solved state back to the start, so each turn goes in at the front to
            // leave the list in playing order.
            for (std::string key = state.Key(); cameFrom.at(key).second >= 0; key = cameFrom.at(key).first)
                turns.insert(turns.begin(), cameFrom.at(key).second);
            return turns;
        }
        for (int k = 0; k < 3; ++k) {
            CubeState next = state.Turned(k);
            // Inserts only a key not seen before, so no state is queued twice and the search ends.
            if (cameFrom.try_emplace(next.Key(), state.Key(), k).second)
                open.push_back(std::move(next));
        }
    }
    // Reached when half turns alone can't solve the cube. A solved start gives an empty list too,
    // so callers check isCompleted afterwards.
    return {};
}

void ReadAndChoose(GameFixture& game, bool isDog)
{
    game.RunFor(0.3f);
    for (int page = 0; page < 3; ++page)
        game.Tap("Jump");
    // A failed ASSERT leaves only this helper, and the calling test carries on.
    ASSERT_EQ(AnimalPuzzleManager::Instance()->currentPhase, Phase::ChooseMode);
    if (isDog)
        game.TapKey(Key::Down);
    game.Tap("Jump");
    ASSERT_EQ(AnimalPuzzleManager::Instance()->currentPhase, Phase::Puzzle);
}

/// Mount, then the real seconds until the shuffle is over.
float ShuffleByMount(GameFixture& game)
{
    game.Tap("Mount");
    EXPECT_TRUE(Cube().isShuffling);
    EXPECT_TRUE(Cube().TextShuffling->IsActive());
    const float start = Time().Now();
    EXPECT_TRUE(game.RunUntil([] { return !Cube().isShuffling; }, 20.0f));
    return Time().Now() - start;
}

void SolveByKeys(GameFixture& game)
{
    // Indexed by axis, so each key has to make the same half turn that Turned(k) computes.
    const Key keys[] = {Key::A, Key::W, Key::D};
    const std::vector<int> solution = SolveHalfTurns(ReadCube());
    for (int k : solution) {
        game.TapKey(keys[k]);
        // Waits out each turn before the next key, as the solution counts on every press taking
        // effect in order.
        ASSERT_TRUE(game.RunUntil([] { return !Cube().isRotating; }, 2.0f));
    }
}

TEST(CubePuzzle, MountShufflesAndASolveByKeysIsKeptAsTheRecordOverARestart)
{
    // Declared outside the inner block so that the folder outlives both games; the block ends the
    // first game before the second opens the same saves.
    const TemporaryFolder saves;
    int firstTime = 0;
    {
        GameFixture game({.scene = minigames::cubePuzzleScene, .dataFolder = saves.Path()});
        ReadAndChoose(game, false);
        // Lengths shrinking by 0.9 over 29 turns add up to about 9.5 times the first, so these
        // bounds allow a first turn of roughly 0.88 to 0.99 seconds.
        EXPECT_THAT(ShuffleByMount(game), testing::AllOf(testing::Ge(8.4f), testing::Le(9.4f)))
            << "29 turns, each 0.9 of the last";
        EXPECT_FALSE(Cube().IsCompleted()) << "a shuffle never ends solved";
        ExpectFlagsMatchThePieces();
        for (const Ref<SceneObject>& button : Cube().RotateButtons)
            EXPECT_TRUE(button->IsActive());

        // Puts the first time above 2000 and leaves room for the second solve, which has no such
        // wait, to beat it.
        game.RunFor(2.0f);
        SolveByKeys(game);
        ASSERT_TRUE(Cube().isCompleted);
        firstTime = SaveStore().Load(SaveKeyUtility::RecordEasy, 0);
        EXPECT_GT(firstTime, 2000);
        EXPECT_EQ(Cube().timer->text, CubeManager::TimeSpanToString(firstTime));
        EXPECT_TRUE(Cube().NewRecordText->IsActive());
        EXPECT_TRUE(Cube().CompletedParticle->IsActive());
        EXPECT_EQ(BGMManager::Playing(), BGMManager::BGM().BGM_PuzzleSolved);
        for (std::size_t i = 0; i < Cube().CowSkins.size(); ++i) {
            EXPECT_EQ(Cube().CowSkins[i]->material->emission, Cube().completedGlow) << "cow " << i << " glows";
            EXPECT_TRUE(Cube().CowAnimators[i]->GetBool("Completed"));
        }
        game.TapKey(Key::A);
        EXPECT_FALSE(Cube().isRotating) << "a solved cube stays still";
    }

    GameFixture game({.scene = minigames::cubePuzzleScene, .dataFolder = saves.Path()});
    ReadAndChoose(game, false);
    EXPECT_EQ(Cube().recordEasy->text, CubeManager::TimeSpanToString(firstTime));
    ShuffleByMount(game);
    SolveByKeys(game);
    ASSERT_TRUE(Cube().isCompleted);
    const int secondTime = SaveStore().Load(SaveKeyUtility::RecordEasy, 0);
    EXPECT_LT(secondTime, firstTime) << "the faster solve is the record";
    EXPECT_EQ(Cube().recordEasy->text, CubeManager::TimeSpanToString(secondTime));
    // Solving in the deer's mode must leave the other mode's record unset.
    EXPECT_EQ(SaveStore().Load(SaveKeyUtility::RecordImpossible, 0), 0);

    game.Tap("Mount");
    EXPECT_FALSE(Cube().isCompleted) << "Mount on a solved cube shuffles it again";
    EXPECT_FALSE(Cube().NewRecordText->IsActive()) << "the last record's news goes with the solve";
    EXPECT_EQ(BGMManager::Playing(), BGMManager::BGM().BGM_Puzzle);
}

TEST(CubePuzzle, QuarterTurnsMoveThePiecesWhereTheirFlagsSay)
{
    GameFixture game({.scene = minigames::cubePuzzleScene});
    ReadAndChoose(game, true);
    ShuffleByMount(game);
    ExpectFlagsMatchThePieces();
    EXPECT_FALSE(Cube().Antlers.front()->IsActive()) << "the dog has no antlers";
    for (const Key key : {Key::Left, Key::Up, Key::Right, Key::W, Key::D, Key::A}) {
        game.TapKey(key);
        ASSERT_TRUE(game.RunUntil([] { return !Cube().isRotating; }, 2.0f));
        ExpectFlagsMatchThePieces();
    }

    // Going back to the deer keeps the pieces and the clock.
    const std::string before = ReadCube().Key();
    const float started = Cube().startedTime;
    game.Tap("Menu");
    AnimalPuzzleManager::Instance()->PressedChooseModeButton();
    game.Step();
    // Jump without Down before it takes the deer, as in ReadAndChoose.
    game.Tap("Jump");
    EXPECT_EQ(Cube().cubeMode, CubeManager::CubeMode::Deer);
    EXPECT_EQ(ReadCube().Key(), before);
    EXPECT_EQ(Cube().startedTime, started);
    EXPECT_TRUE(Cube().Antlers.front()->IsActive());
}

} // namespace
} // namespace vorrel
