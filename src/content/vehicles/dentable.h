#pragma once

#include "engine/render/mesh.h"

namespace vorrel {

/// Cuts every triangle into four, `levels` times over, so that a dent has vertices to push. Colours and glow are kept.
MeshPtr Dentable(const Mesh& mesh, int levels = 1);

} // namespace vorrel
