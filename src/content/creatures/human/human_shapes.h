#pragma once

#include "content/creatures/rig/anatomy.h"
#include "engine/render/mesh.h"

namespace vorrel {

/// Gives a mesh of the human the blend shapes of its build: "Fat", "Muscles", "Slimness", "Thin" and "BreastSize",
/// each pushing the surface out from, or in towards, the bones it lies along.
MeshPtr WithBodyShapes(const MeshPtr& mesh, const Anatomy& anatomy);

/// Gives a mesh on the human's head a blend shape for every feature of the face, by the names of FaceShapeType.
MeshPtr WithFaceShapes(const MeshPtr& mesh, const Anatomy& anatomy);

} // namespace vorrel
