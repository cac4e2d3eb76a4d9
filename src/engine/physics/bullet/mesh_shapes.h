#pragma once

#include "engine/physics/bullet/shape.h"
#include "engine/render/mesh.h"

namespace vorrel::physics {

// The costly part of either is made once for each mesh and shared, so a new scale is cheap.

Shape HullShape(const MeshPtr& mesh, const Vec3& scale);

/// A btScaledBvhTriangleMeshShape.
Shape SurfaceShape(const MeshPtr& mesh, const Vec3& scale);

} // namespace vorrel::physics
