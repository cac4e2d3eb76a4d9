/*
 * Swaps the figure standing on a square whenever its side changes, and switches the two marks that
 * belong to the square.
 */
#include "game/minigames/board/othello_cell.h"

#include "game/minigames/board/othello.h"

namespace vorrel {

void OthelloCell::OnCreated()
{
    if (blackMark)
        blackMark->SetEnabled(false);
}

void OthelloCell::Set(Stone newStone)
{
    if (stone != Stone::Empty && npc)
        npc->DestroyLater();
    // Cleared before the early return below, so a square set to Empty keeps no reference to the
    // figure that is going away.
    npc = nullptr;
    stone = newStone;
    if (stone == Stone::Empty || !othello)
        return;
    const Template& figure = stone == Stone::Black ? othello->blackTemplate : othello->whiteTemplate;
    if (figure)
        npc = &Instantiate(figure, {.position = Object().Position(), .rotation = Quat()});
}

void OthelloCell::ShowMarks(bool black, bool white)
{
    if (blackMark)
        blackMark->SetEnabled(black);
    if (whiteMark)
        whiteMark->SetEnabled(white);
}

} // namespace vorrel
