#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"

#include <cstdint>

namespace vorrel {

/// Position and velocity are in the world, or in the emitter's space when its particles are local.
struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age = 0.0f;
    float lifetime = 0.0f;
    float size = 0.0f;
    float angle = 0.0f; ///< In degrees.
    float spin = 0.0f;
    Vec3 tumbleAxis; ///< What a mesh spins about.
    Color color;
    std::uint32_t seed = 0; ///< A random number that stays with it.

    void Kill() { age = lifetime; }
    bool IsDead() const { return age >= lifetime; }
};

} // namespace vorrel
