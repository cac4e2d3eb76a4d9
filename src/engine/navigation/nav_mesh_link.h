#pragma once

#include "engine/scene/scene_object.h"

namespace vorrel {

/// A way in both directions between two places that no ground joins: over a ditch, down a wall.
/// Its ends must lie within about 25 m of each other.
class NavMeshLink : public Component {
public:
    Vec3 start; ///< In the object's space.
    Vec3 end;
    int area = 0; ///< What crosses it: 2 is a jump. Tag the object "Fly" for a flight.

    Vec3 WorldStart() const { return Object().TransformPoint(start); }
    Vec3 WorldEnd() const { return Object().TransformPoint(end); }
};

} // namespace vorrel
