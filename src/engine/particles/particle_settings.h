#pragma once

#include "engine/particles/sprite.h"
#include "engine/render/material.h"
#include "engine/scene/layer.h"

#include <optional>

namespace vorrel {

/// A number that each particle draws for itself. One number stands for both ends.
struct Spread {
    Spread(float exactly = 0.0f) : min(exactly), max(exactly) {}
    Spread(float from, float to) : min(from), max(to) {}

    float min;
    float max;
};

/// How a sprite is turned.
enum class Facing {
    Camera,
    Velocity,  ///< To the camera, with its length along its flight.
    Direction, ///< Lying across the emitter's direction: a ring on the ground.
};

/// What a particle system emits. Lengths and speeds grow with the object's scale.
struct ParticleSettings {
    // When
    float delay = 0.0f;    ///< Seconds from Play to the first particle.
    int burst = 0;         ///< Particles at the start of each round.
    float rate = 0.0f;     ///< Particles a second during a round.
    float duration = 0.0f; ///< Seconds in a round. A looping system with none has one round that never ends.
    int maxParticles = 200;

    // Where, in the object's space
    Vec3 offset;
    Vec3 direction = axis::up;
    Spread angle{0.0f, 180.0f}; ///< Degrees off `direction`: {0, 180} is a ball, {0, 20} a cone, 90 a ring.
    Spread radius;              ///< How far out along its heading a particle starts.
    Vec3 area;                  ///< The size of a box over which the starts are scattered.

    // Motion
    Spread lifetime = 1.0f;
    Spread speed;         ///< Along its heading.
    Vec3 drift;           ///< A starting velocity that all share, in the object's space.
    float gravity = 0.0f; ///< 1 falls like a stone; below 0 rises.
    float drag = 0.0f;    ///< Per second: a particle coasts speed / drag metres.
    Spread spin;          ///< Degrees a second, either way round. With any spin, it starts at a random angle.
    bool isLocal = false; ///< The particles move with the object.

    // Look. The lists "over life" are spaced evenly from birth to death.
    Spread size = 1.0f; ///< Metres across.
    std::vector<float> sizeOverLife{1.0f};
    std::vector<Color> colors{Color()};        ///< Each particle picks one.
    std::vector<Color> colorOverLife{Color()}; ///< Multiplies it.
    Sprite sprite = Sprite::Disc;
    Facing facing = Facing::Camera;
    float stretch = 0.0f; ///< Facing its velocity, it is longer by what it flies in this many seconds.
    Blending blending = Blending::Alpha;
    MeshPtr mesh;         ///< Drawn instead of a sprite; a metre across at size 1. Facing its velocity, +Z leads.
    MaterialPtr material; ///< For the mesh; optional.

    // Collision, in world space only
    LayerMask collidesWith;      ///< Costs a ray for each particle in each frame.
    std::optional<float> bounce; ///< The part of its speed that it keeps; unless set, it dies where it hits.
};

} // namespace vorrel
