#pragma once

#include "engine/base/event.h"
#include "engine/scene/template.h"
#include "game/minigames/board/othello_cell.h"

#include <vector>

namespace vorrel {

class OthelloSelect;

/// The board game: a square board of cow figures on which each move traps a line of the other side's cows and turns
/// them. Black moves first. In the Cow mode Black is the player and White the computer, which picks a legal square at
/// random after 1 to 3 game seconds; in the Player mode two players take turns at the same controls.
class Othello : public Component {
public:
    enum class OthelloMode { Cow, Player };

    Ref<OthelloSelect> OthelloSelectScript;
    OthelloMode othelloMode = OthelloMode::Cow;
    Ref<SceneObject> CellFolder;   ///< The squares are made under it.
    Ref<SceneObject> cellTemplate; ///< A square placed in the scene as square (0, 0); it goes once the board is built.
    Template blackTemplate;
    Template whiteTemplate;
    int MATRIX_NUM = 6;          ///< Squares a side; the cursor's `maxCell` must be the same.
    Stone player = Stone::Black; ///< To move.
    Stone rival = Stone::White;
    int white_count = 0;
    int black_count = 0;
    Event<> OnPutCow_Black; ///< Once for every black cow that is placed or turned.
    Event<> OnPutCow_White;

    float minThinkTime = 1.0f; ///< Game seconds that the computer waits before it moves.
    float maxThinkTime = 3.0f;

    void Init(bool isCow);
    /// Builds the board, once in a load of the scene.
    void Init();

    /// A move of the side to move; ignored during the computer's turn.
    void ClickCell(int x, int y);

    /// The number of rival cows that a move there would turn; 0 when it is taken or turns none.
    int CountStone(int x, int y) const;
    bool CanPut() const;
    bool Check(int x, int y, Stone stone) const;

    /// Places and turns; the cows turned plus 1, or 0 when nothing changed.
    int PutStone(int x, int y);

    /// 1: the other side moves; 2: it cannot, so the same side moves again; 3: neither can, the game is over.
    int Change();

    void CountStones();
    void FlashCellsCanPut();

    OthelloCell* Cell(int x, int y) const;
    bool IsComputerTurn() const { return othelloMode == OthelloMode::Cow && player == Stone::White; }
    bool IsBuilt() const { return !board.empty(); }

private:
    int CountStone(int x, int y, int dx, int dy) const;
    void effect_put(int x, int y);
    void NextTurn();
    Routine RandomThink();

    std::vector<Ref<OthelloCell>> board; ///< [x + y * MATRIX_NUM].
};

} // namespace vorrel
