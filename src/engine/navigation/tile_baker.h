#pragma once

#include "engine/navigation/tile_input.h"

namespace vorrel::navigation {

constexpr float cellSize = 0.3f;
constexpr int tileCells = 96;
constexpr int borderCells = 5;
constexpr float tileSize = cellSize * tileCells;
constexpr float tileBorder = cellSize * borderCells; ///< How far beyond its edge a tile feels obstacles.
/// Of the tiles kept in the data folder: raise it with any change to the baking.
constexpr std::uint32_t keptTileVersion = 1;

/// The Detour flag of the polygons of that area.
constexpr unsigned short AreaFlag(NavArea area)
{
    return 1 << int(area);
}

/// Detour's data for the tile; empty where nothing is walkable. The process remembers what it has baked, so a scene
/// that is loaded again costs little. The data folder keeps a tile's first baking in a scene, of the scenery as it was
/// built, for the next run; later ones, of scenery that changes in play, are not kept, so the folder does not grow.
std::vector<unsigned char> BakeTile(const TileInput& input, bool isFirst = false);

} // namespace vorrel::navigation
