#pragma once

#include "game/core/update_from_ex.h"

namespace vorrel {

class Othello;

/// The cursor over the board. Its X runs along the board's y and its Y along x, so that with the board's camera the
/// right arrow moves it right on the screen and the down arrow down. The manager drives it in each battle frame.
class OthelloSelect : public UpdateFromEx {
public:
    struct Position {
        int X = 0;
        int Y = 0;
    };

    Ref<Othello> othello;
    bool canInput = true; ///< False after a stick move, until the stick is back near its rest.
    Position currentPosition;
    int maxCell = 6;
    Vec3 startPos; ///< Local, over square (0, 0).

    /// Wraps round at either edge.
    void Move(int X, int Y);
    void MoveFromCurrentPosition(int x, int y) { Move(currentPosition.X + x, currentPosition.Y + y); }

    /// The pointer first, then the confirm, then the stick and arrows.
    void Update_Select();

protected:
    void OnCreated() override;

private:
    /// Moves to the square under the pointer while the mouse moves or a finger touches.
    void FollowPointer();
};

} // namespace vorrel
