#pragma once

#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"

#include <gmock/gmock.h>

namespace vorrel {

/// An empty world on a stepped clock, for testing a few components on their own.
class TestWorld : public World {
public:
    static constexpr double frameLength = 1.0 / 60.0;

    explicit TestWorld(std::uint64_t seed = 1);

    void RunFrames(int count = 1);

    /// Real seconds.
    void RunFor(float seconds);

    /// Runs until the condition holds, or for `limit` seconds; says whether it held.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float limit = 10.0f);
};

/// `EXPECT_THAT(position, IsNear(Vec3(1, 2, 3), 0.01f))`
MATCHER_P2(IsNear, expected, tolerance, "")
{
    return Distance(arg, expected) <= tolerance;
}

} // namespace vorrel

namespace glm {

inline void PrintTo(const vec3& v, std::ostream* out)
{
    *out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

} // namespace glm
