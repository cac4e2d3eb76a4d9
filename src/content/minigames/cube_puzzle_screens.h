#pragma once

#include "engine/scene/scene.h"

namespace vorrel {

class AnimalPuzzleManager;
class CubeManager;

/// Everything that the cube puzzle shows on the screen, wired to its managers.
void AddCubePuzzleScreens(Scene& scene, AnimalPuzzleManager& manager, CubeManager& cube);

} // namespace vorrel
