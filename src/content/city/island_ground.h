#pragma once

#include "content/city/ground_painter.h"

/// The ground of the island, in world space.
namespace vorrel::city {

/// Every street with its markings, on a collider that lies under the whole island.
Structure StreetGround();

/// A block's kerb, pavement and surface, with whatever `decorate` paints on them.
Structure BlockGround(const Block& block, const std::function<void(GroundPainter&)>& decorate);

/// The sea wall, and the beaches that slope from it into the water.
Structure Shore();

/// Points `beyond` metres past the level sand, clockwise from the quay's south end to its north end.
std::vector<Vec2> OffShore(float beyond);

/// Of the sand `beyond` metres past its level part, which slopes down to the sea bed.
float BeachHeight(float beyond);

/// Nothing stands on it.
Structure Sea();

constexpr float beachTop = -0.1f;  ///< The height of the level sand along the sea wall,
constexpr float beachWidth = 7.0f; ///< which is at least this wide.

} // namespace vorrel::city
