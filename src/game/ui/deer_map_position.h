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

    /// Beyond those points the marker waits at the map's edge.
    void UpdateMe() override;
};

} // namespace vorrel
