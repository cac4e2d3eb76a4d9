#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/scene_object.h"

namespace vorrel {
class ModelBuilder;
}

namespace vorrel::city {

/// Gives the object a renderer of the mesh.
void AddMesh(SceneObject& object, MeshPtr mesh);

/// A pair of round eyes looking along +z, for the toys and machines that have a face.
void ToyEyes(ModelBuilder& builder, const Vec3& at, float size);

} // namespace vorrel::city
