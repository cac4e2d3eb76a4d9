#pragma once

#include "engine/navigation/tile_input.h"

namespace vorrel::navigation {

constexpr float cellSize = 0.3f;
constexpr int tileCells = 96;
constexpr int borderCells = 5;
constexpr float tileSize = cellSize * tileCells;
constexpr float tileBorder = cellSize * borderCells; ///< How far beyond its edge a tile feels obstacles.

/// The Detour flag of the polygons of that area.
constexpr unsigned short AreaFlag(NavArea area)
{
    return 1 << int(area);
}

/// Detour's data for the tile; empty where nothing is walkable. The process remembers what it has baked, so a scene
/// that is loaded again costs little.
std::vector<unsigned char> BakeTile(const TileInput& input);

} // namespace vorrel::navigation
