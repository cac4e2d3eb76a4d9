#pragma once

#include "engine/navigation/nav_area.h"
#include "engine/physics/collider.h"

namespace vorrel::navigation {

/// Everything that the baking of one tile depends on.
struct TileInput {
    /// The inside of an upright box, which its faces alone would leave open.
    struct Solid {
        std::array<Vec3, 4> corners;
        float bottom;
        float top;
    };
    struct Marking {
        Bounds bounds;
        NavArea area;
    };

    glm::ivec2 cell;
    Bounds bounds;               ///< Without the border.
    std::vector<Vec3> ground;    ///< Three corners for each triangle.
    std::vector<Vec3> obstacles; ///< The same, but never walked on.
    std::vector<Solid> solids;
    std::vector<Marking> markings;
    std::vector<Vec3> links; ///< Two ends for each.

    std::size_t Hash() const;
};

/// The fixed colliders that shape a tile with these bounds, oldest first: those without a body that stand still.
std::vector<Collider*> CollidersOfTile(const Bounds& bounds);

/// The same by the colliders' boxes alone: all of those and a few more, found far more cheaply, so that a tile is
/// looked at often and measured exactly only when something about it has changed.
std::vector<Collider*> CollidersNearTile(const Bounds& bounds);

/// Differs once one of the colliders has come, gone or moved.
std::size_t Fingerprint(const std::vector<Collider*>& colliders);

TileInput GatherTile(glm::ivec2 cell, const Bounds& bounds, const std::vector<Collider*>& colliders);

} // namespace vorrel::navigation
