#pragma once

#include "engine/math/vector.h"

#include <array>
#include <vector>

namespace vorrel {

/// Where a plane passes through one triangle.
using CutEdge = std::array<Vec3, 2>;

/// One convex outline for each group of edges that hang together, so one for each solid that the plane went through.
/// The corners run so that the face looks along `normal`.
std::vector<std::vector<Vec3>> OutlinesOfCut(const std::vector<CutEdge>& edges, const Vec3& normal);

} // namespace vorrel
