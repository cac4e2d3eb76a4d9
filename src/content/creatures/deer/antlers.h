#pragma once

#include "engine/render/mesh.h"

// Both pairs are in the space of the deer's head bone.
namespace vorrel {

MeshPtr Antlers();

/// Angular steel with glowing points.
MeshPtr SpaceAntlers();

} // namespace vorrel
