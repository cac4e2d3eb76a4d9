#pragma once

#include "engine/render/mesh.h"

namespace vorrel {

/// A ring of faceted clouds about one unit from the origin, and only to be seen from there: the faces are ordered
/// from far to near, so that they need no depth test.
MeshPtr BuildCloudMesh();

} // namespace vorrel
