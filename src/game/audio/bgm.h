#pragma once

#include "engine/audio/audio_clip.h"

namespace vorrel {

/// The game's pieces of music.
struct BGM {
    AudioClipPtr BGM_E; ///< This and the next four go with the disaster levels.
    AudioClipPtr BGM_D;
    AudioClipPtr BGM_C;
    AudioClipPtr BGM_B;
    AudioClipPtr BGM_A;
    AudioClipPtr BGM_KOALA;
    AudioClipPtr BGM_BossDog;
    AudioClipPtr BGM_WARP;
    AudioClipPtr BGM_Future; ///< Level E in the Future era.
    AudioClipPtr BGM_Riding;
    AudioClipPtr BGM_Juke;
    AudioClipPtr BGM_BossDeer;
    AudioClipPtr BGM_Title;
    AudioClipPtr BGM_Suspence; ///< The credits after the deer boss.
    AudioClipPtr BGM_Space;
    AudioClipPtr BGM_Othello; ///< The board game.
    AudioClipPtr BGM_Puzzle;  ///< The cube puzzle while it is in pieces.
    AudioClipPtr BGM_PuzzleSolved;
};

} // namespace vorrel
