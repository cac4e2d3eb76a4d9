#pragma once

#include "engine/math/vector.h"

namespace vorrel {

/// Smooth gradient noise over the plane, in 0..1: about 0.5 on average, changing slowly between whole numbers.
float PerlinNoise(float x, float y);

} // namespace vorrel
