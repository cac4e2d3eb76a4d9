#pragma once

#include "engine/render/mesh.h"

namespace vorrel {

/// The player's human as it first appears: a hooded top, jeans and trainers.
MeshPtr HumanSkin();

} // namespace vorrel
