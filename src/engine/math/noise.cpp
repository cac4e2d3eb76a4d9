/*
 * Shifts glm's Perlin noise from about -1..1 into 0..1 and clamps any overshoot.
 */
#include "engine/math/noise.h"

#include <glm/gtc/noise.hpp>

namespace vorrel {

float PerlinNoise(float x, float y)
{
    return std::clamp(glm::perlin(glm::vec2(x, y)) * 0.5f + 0.5f, 0.0f, 1.0f);
}

} // namespace vorrel
