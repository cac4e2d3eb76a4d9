#pragma once

#include "game/core/update_from_ex.h"

namespace vorrel {

/// A place where an animal that arrives stops to do something, a drink at the water or a graze, before it goes on.
class ActionZone : public UpdateFromEx {
public:
    /// The animal holds its action until it has waited `waitTime`, and then walks out.
    bool moveToExit = false;
    float waitTime = 0.0f; ///< Game seconds.
    float radius = 2.0f;   ///< Metres around the object: a link that starts or ends within it lies inside.

    bool Contains(const Vec3& point) const { return Length(Horizontal(point - Object().Position())) <= radius; }
};

} // namespace vorrel
