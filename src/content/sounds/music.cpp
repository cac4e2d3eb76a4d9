/*
 * Gathers the game's music into one BGM, asking LoadMusic for each piece by the name of the field
 * it goes to. The result is returned by value and no static copy is kept, so each call requests
 * all of them again.
 */
#include "content/sounds/music.h"

#include "kits/score/score_file.h"

namespace vorrel::sounds {

BGM LoadPieces()
{
    // Designated initialisers must follow the order in which BGM declares its fields.
    return {
        .BGM_E = LoadMusic("BGM_E"),
        .BGM_D = LoadMusic("BGM_D"),
        .BGM_C = LoadMusic("BGM_C"),
        .BGM_B = LoadMusic("BGM_B"),
        .BGM_A = LoadMusic("BGM_A"),
        .BGM_KOALA = LoadMusic("BGM_KOALA"),
        .BGM_BossDog = LoadMusic("BGM_BossDog"),
        .BGM_WARP = LoadMusic("BGM_WARP"),
        .BGM_Future = LoadMusic("BGM_Future"),
        .BGM_Riding = LoadMusic("BGM_Riding"),
        .BGM_Juke = LoadMusic("BGM_Juke"),
        .BGM_BossDeer = LoadMusic("BGM_BossDeer"),
        .BGM_Title = LoadMusic("BGM_Title"),
        .BGM_Suspence = LoadMusic("BGM_Suspence"),
        .BGM_Space = LoadMusic("BGM_Space"),
        .BGM_Othello = LoadMusic("BGM_Othello"),
        .BGM_Puzzle = LoadMusic("BGM_Puzzle"),
        .BGM_PuzzleSolved = LoadMusic("BGM_PuzzleSolved"),
    };
}

} // namespace vorrel::sounds
