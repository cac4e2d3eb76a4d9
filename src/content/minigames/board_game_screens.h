#pragma once

#include "engine/scene/scene.h"

namespace vorrel {

class OthelloManager;

/// Everything that the board game shows on the screen, wired to its manager. Play again reloads `sceneName`.
void AddBoardGameScreens(Scene& scene, OthelloManager& manager, const char* sceneName);

} // namespace vorrel
