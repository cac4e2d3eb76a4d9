#pragma once

#include "engine/ui/rect_transform.h"
#include "game/core/update_from_ex.h"

namespace vorrel {

/// Keeps its object, the map's marker, where the player is, and points it the way that the camera looks.
class DeerMapPosition : public UpdateFromEx {
public:
    /// Two points of the world as (x, z), and the anchored positions at which the map shows them.
    Vec2 world00, world11;
    Vec2 canvas00, canvas11;

    /// The anchored position at which the map shows a point of the world; beyond the two points, its edge.
    Vec2 OnCanvas(const Vec3& point) const;

    void UpdateMe() override;
};

} // namespace vorrel
