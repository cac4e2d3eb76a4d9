#pragma once

#include "engine/render/mesh.h"

namespace vorrel::models {

/// A striped trestle, 2.4 m along X and knee high to a person.
MeshPtr PoliceBarrier();

} // namespace vorrel::models
