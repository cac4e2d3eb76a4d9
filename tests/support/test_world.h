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

/// Puts the mouse, or finger 1, at a pixel and presses or lifts it, from the next frame.
void FeedPointer(const Vec2& position, bool isDown, bool withFinger = false);

/// How far apart two rotations are, in degrees from 0 to 180.
inline float DegreesBetween(const Quat& a, const Quat& b)
{
    return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}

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
