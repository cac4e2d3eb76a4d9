#pragma once

#include "engine/math/vector.h"

#include <optional>

namespace vorrel {

/// Works out a velocity for the doppler effect from where something is in each frame.
class MotionTracker {
public:
    Vec3 Velocity() const { return velocity; }

    void Follow(const Vec3& position, float seconds);

private:
    std::optional<Vec3> last;
    Vec3 velocity;
};

} // namespace vorrel
