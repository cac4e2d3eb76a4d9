#pragma once

#include "engine/render/mesh.h"

namespace vorrel {

/// A copy for seeing from afar: pieces smaller than `detail` metres are left out, and most shorter edges are closed up.
/// Large faces and open borders do not move, so what lies just above a wall or a road stays above it, and thin things
/// such as legs and poles keep three sides. Blend shapes are not carried over.
MeshPtr SimplifyMesh(const Mesh& mesh, float detail);

} // namespace vorrel
