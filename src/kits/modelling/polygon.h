#pragma once

#include "engine/math/vector.h"

#include <array>
#include <vector>

namespace vorrel {

/// The corners of a flat shape whose edges do not cross. Clockwise is as seen with X to the right and Y up.
using Polygon = std::vector<Vec2>;

Polygon Clockwise(Polygon polygon);

/// Moves every edge of a clockwise polygon inwards.
Polygon Inset(const Polygon& clockwise, float distance);

/// Clockwise triangles that cover a clockwise polygon, as indices of its corners.
std::vector<std::array<int, 3>> Triangulate(const Polygon& clockwise);

} // namespace vorrel
