#pragma once

#include "engine/math/vector.h"
#include "engine/scene/layer.h"

#include <optional>

namespace vorrel {

/// What a four-legged body stands on.
struct Footing {
    float height = 0.0f; ///< Of the ground under its middle, in the world.
    float pitch = 0.0f;  ///< Degrees; positive when the ground falls away ahead.
    Vec3 velocity;       ///< Of a platform that carries it.
};

/// Feels for the ground under the fore feet, the belly and the hind feet.
struct GroundProbe {
    LayerMask layers = Layer::Ground | Layer::Default | Layer::Scenery | Layer::Ledge;
    float halfStance = 0.42f;    ///< Metres from the middle to either pair of feet.
    float hipHeight = 0.85f;     ///< The rays start this far above the feet: keep it inside the body's collider.
    float steepestSlope = 50.0f; ///< Degrees. Anything steeper is a wall.

    /// Nothing when no ground lies within `reach` metres below the feet.
    std::optional<Footing> Feel(const Vec3& feet, const Vec3& forward, float reach) const;
};

} // namespace vorrel
