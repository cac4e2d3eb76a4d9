#pragma once

#include "engine/render/mesh.h"

namespace vorrel {

/// Cuts every triangle into four, `levels` times over, so that a dent has vertices to push. Colours and glow are kept.
MeshPtr Dentable(const Mesh& mesh, int levels = 1);

constexpr int vehicleTriangles = 1500; ///< The most that a vehicle's body may have, to be drawn in a riot's numbers.

/// Cut as finely as the budget allows: the most levels that keep it within `budget` triangles, or none.
MeshPtr DentableWithin(const Mesh& mesh, int budget = vehicleTriangles);

} // namespace vorrel
