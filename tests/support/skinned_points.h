#pragma once

#include "engine/render/skinned_mesh_renderer.h"

#include <vector>

namespace vorrel {

/// Where the renderer would draw each vertex of the skin, as its bones hold it now. It throws for a vertex that is
/// bound to no bone.
std::vector<Vec3> SkinnedPoints(const SkinnedMeshRenderer& skin);

} // namespace vorrel
