/*
 * Runs a two-sided board game in which `player` is the side to move and `rival` the other;
 * counting, turning and effects all go by those two fields. Init builds the cells and the opening
 * position. Clicks and the computer's routine both place through PutStone and then call Change,
 * whose result says who goes on: 1 the other side, 2 the same side again, 3 nobody. In Cow mode a
 * click that passes the turn starts RandomThink, which keeps playing until the turn goes back or
 * the game ends.
 */
#include "game/minigames/board/othello.h"

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "game/minigames/board/othello_manager.h"
#include "game/player/combat/effect_manager.h"

#include <array>
#include <utility>

namespace vorrel {
namespace {

/// The order in which a move looks along its lines, and turns them.
constexpr std::array<std::pair<int, int>, 8> directions{
    {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};

constexpr float squareSpacing = 3.0f; ///< In the board's own units: its scale makes that the width of a square.

} // namespace

void Othello::Init(bool isCow)
{
    othelloMode = isCow ? OthelloMode::Cow : OthelloMode::Player;
    Init();
}

void Othello::Init()
{
    if (!cellTemplate || !cellTemplate->Source()) {
        Log("ない");
        return;
    }
    board.assign(std::size_t(MATRIX_NUM) * std::size_t(MATRIX_NUM), {});
    const Vec3 scale = Object().LocalScale();
    const Vec3 origin = cellTemplate->Position();
    const Quat turn = cellTemplate->Rotation();
    for (int y = 0; y < MATRIX_NUM; ++y) {
        for (int x = 0; x < MATRIX_NUM; ++x) {
            // Columns run toward negative x and rows toward negative z, with the row step scaled
            // by the board's y scale. At a scale of 0.5 on both, cell (2, 1) lies 3 and 1.5 units
            // from the template.
            const Vec3 at = origin + Vec3(-squareSpacing * float(x) * scale.x, 0, -squareSpacing * float(y) * scale.y);
            SceneObject& square =
                Instantiate(cellTemplate->Source(), {.position = at, .rotation = turn, .parent = CellFolder.Get()});
            square.name = "Cell " + std::to_string(x) + " " + std::to_string(y);
            OthelloCell* cell = square.Get<OthelloCell>();
            cell->x = x;
            cell->y = y;
            cell->othello = this;
            board[std::size_t(x) + std::size_t(y) * std::size_t(MATRIX_NUM)] = cell;
        }
    }
    // Goes only after the loop, which copies its source for each square.
    cellTemplate->DestroyLater();

    // On a board of 8, h is 4: white takes (3, 3) and (4, 4), black (3, 4) and (4, 3). The size
    // must be at least 2 for these cells to exist.
    const int h = MATRIX_NUM / 2;
    Cell(h - 1, h - 1)->Set(Stone::White);
    Cell(h, h)->Set(Stone::White);
    Cell(h - 1, h)->Set(Stone::Black);
    Cell(h, h - 1)->Set(Stone::Black);
    player = Stone::Black;
    rival = Stone::White;
    CountStones();
    FlashCellsCanPut();
}

OthelloCell* Othello::Cell(int x, int y) const
{
    // Null off the board makes Check false there, which is what ends a line at the edge without a
    // bounds test of its own.
    if (x < 0 || y < 0 || x >= MATRIX_NUM || y >= MATRIX_NUM || board.empty())
        return nullptr;
    return board[std::size_t(x) + std::size_t(y) * std::size_t(MATRIX_NUM)].Get();
}

bool Othello::Check(int x, int y, Stone stone) const
{
    const OthelloCell* cell = Cell(x, y);
    return cell && cell->stone == stone;
}

int Othello::CountStone(int x, int y, int dx, int dy) const
{
    int passed = 0;
    int cx = x + dx, cy = y + dy;
    while (Check(cx, cy, rival)) {
        ++passed;
        cx += dx;
        cy += dy;
    }
    // Rivals count only when closed off by an own stone: rival, rival, player gives 2, while
    // rival, rival, empty or the edge gives 0. An own stone right beside the start also gives 0.
    return Check(cx, cy, player) ? passed : 0;
}

int Othello::CountStone(int x, int y) const
{
    if (!Check(x, y, Stone::Empty))
        return 0;
    int total = 0;
    for (const auto& [dx, dy] : directions)
        total += CountStone(x, y, dx, dy);
    return total;
}

bool Othello::CanPut() const
{
    for (int y = 0; y < MATRIX_NUM; ++y)
        for (int x = 0; x < MATRIX_NUM; ++x)
            if (CountStone(x, y) > 0)
                return true;
    return false;
}

int Othello::PutStone(int x, int y)
{
    if (!Check(x, y, Stone::Empty))
        return 0;
    int total = 0;
    for (const auto& [dx, dy] : directions) {
        // Counting and turning can alternate because the eight lines share no square but (x, y),
        // so turning one line leaves the others' counts as they were.
        const int n = CountStone(x, y, dx, dy);
        for (int i = 1; i <= n; ++i) {
            Cell(x + dx * i, y + dy * i)->Set(player);
            effect_put(x + dx * i, y + dy * i);
        }
        total += n;
    }
    if (total == 0)
        return 0;
    Cell(x, y)->Set(player);
    CountStones();
    effect_put(x, y);
    // The placed stone is included, so an accepted move returns at least 2, and 0 means that
    // nothing on the board changed.
    return total + 1;
}

void Othello::effect_put(int x, int y)
{
    const Vec3 at = Cell(x, y)->Object().Position();
    // Goes by the side to move, so it has to run before Change swaps the sides.
    if (player == Stone::Black) {
        OnPutCow_Black();
        EffectManager::EffectPlay(EffectType::CowSummon_Blue, at, true);
    } else {
        OnPutCow_White();
        EffectManager::EffectPlay(EffectType::CowSummon_Red, at, true);
    }
}

void Othello::CountStones()
{
    white_count = 0;
    black_count = 0;
    for (const Ref<OthelloCell>& cell : board) {
        white_count += cell && cell->stone == Stone::White;
        black_count += cell && cell->stone == Stone::Black;
    }
    if (OthelloManager* manager = OthelloManager::Instance())
        manager->CountStonesTextUpdate(black_count, white_count);
}

int Othello::Change()
{
    OthelloManager* manager = OthelloManager::Instance();
    const auto show = [](const Ref<SceneObject>& text) {
        if (text)
            text->SetActive(true);
    };
    if (manager)
        manager->CantPutTextClear();
    // The sides swap first, so CanPut and the marks speak for the opponent. If it cannot move, its
    // notice shows and the second swap returns the turn to the side that just placed.
    std::swap(player, rival);
    if (CanPut()) {
        FlashCellsCanPut();
        Log("Change 1");
        return 1;
    }
    if (manager)
        show(player == Stone::White ? manager->TextObj_CantPutWhite : manager->TextObj_CantPutBlack);
    std::swap(player, rival);
    if (CanPut()) {
        FlashCellsCanPut();
        Log("Change 2");
        return 2;
    }
    if (manager)
        show(player == Stone::White ? manager->TextObj_CantPutWhite : manager->TextObj_CantPutBlack);
    Log("Change 3");
    if (!manager)
        return 3;
    const bool isPlayers = othelloMode == OthelloMode::Player;
    // These totals are current because PutStone recounts after its last stone.
    if (black_count > white_count)
        manager->GoResult(isPlayers ? manager->TextObj_Player1Win : manager->TextObj_YouWin);
    else if (white_count > black_count)
        manager->GoResult(isPlayers ? manager->TextObj_Player2Win : manager->TextObj_CowWin);
    else
        manager->GoResult(manager->TextObj_Draw);
    return 3;
}

void Othello::FlashCellsCanPut()
{
    if (OthelloManager* manager = OthelloManager::Instance()) {
        const bool isPlayers = othelloMode == OthelloMode::Player;
        if (player == Stone::Black)
            manager->TurnTextUpdate(isPlayers ? manager->TextObj_Player1Turn : manager->TextObj_YouTurn);
        else
            manager->TurnTextUpdate(isPlayers ? manager->TextObj_Player2Turn : manager->TextObj_CowTurn);
    }
    // Old marks are cleared before the computer check, so none stay on the board while it thinks.
    for (const Ref<OthelloCell>& cell : board)
        if (cell)
            cell->ShowMarks(false, false);
    if (IsComputerTurn())
        return;
    for (const Ref<OthelloCell>& cell : board)
        if (cell && CountStone(cell->x, cell->y) > 0)
            cell->ShowMarks(player == Stone::Black, player == Stone::White);
}

void Othello::ClickCell(int x, int y)
{
    if (IsComputerTurn() || !IsBuilt())
        return;
    // Only 1 hands the turn on: after 2 the same side clicks again, and after 3 the game is over.
    if (PutStone(x, y) > 0 && Change() == 1)
        NextTurn();
}

void Othello::NextTurn()
{
    if (othelloMode == OthelloMode::Cow)
        StartRoutine(RandomThink());
}

Routine Othello::RandomThink()
{
    for (;;) {
        co_await Seconds{Random().Range(minThinkTime, maxThinkTime)};
        if (!CanPut())
            co_return;
        // Tries random squares until one is accepted. The CanPut check above ensures that a legal
        // square exists, and a refused try changes nothing.
        for (;;) {
            const int x = Random().Range(0, MATRIX_NUM);
            const int y = Random().Range(0, MATRIX_NUM);
            if (PutStone(x, y) > 0)
                break;
        }
        // On 2 the opponent has no move, so the routine waits again and places another stone.
        if (Change() != 2)
            co_return;
    }
}

} // namespace vorrel
