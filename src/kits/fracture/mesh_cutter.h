#pragma once

#include "engine/math/random_source.h"
#include "engine/render/mesh.h"

namespace vorrel {

/// Loose triangles: three vertices for each.
using TriangleSoup = std::vector<Vertex>;

/// Splits solids along a plane into what lies before it and what lies behind, and closes each cut solid with a face
/// that looks like `inside`. A solid with a hollow section is closed as if it had none.
std::array<TriangleSoup, 2> CutInTwo(const TriangleSoup& whole, const Vec3& point, const Vec3& normal,
                                     const Vertex& inside);

/// Cuts the largest piece across its length, again and again, until there are `count` or nothing is left to cut.
std::vector<TriangleSoup> CutToPieces(TriangleSoup whole, int count, const Vertex& inside, RandomSource& random);

Bounds BoundsOf(const TriangleSoup& soup);

} // namespace vorrel
