/*
 * Turns an object with and without a swing and reads its heading back from its forward vector, so
 * the checks rest on where it really faces.
 */
#include "kits/auto_rotate/auto_rotate.h"

#include "support/test_world.h"

#include <algorithm>

namespace vorrel {
namespace {

/// The heading of the object's forward, in degrees from +Z towards +X.
float Heading(const SceneObject& object)
{
    const Vec3 forward = object.Forward();
    return glm::degrees(std::atan2(forward.x, forward.z));
}

TEST(AutoRotate, ASwingStaysWithinItsAngleOfTheFirstHeadingAndReachesBothEnds)
{
    TestWorld world;
    SceneObject& display = NewObject("display");
    // The turn is set before any frame runs, so 30 is the middle of the swing: 30 - 20 = 10 and 30
    // + 20 = 50 are its ends.
    display.SetRotation(Yaw(30.0f));
    auto& sway = display.Add<AutoRotate>();
    sway.speed = 25.0f;
    sway.swing = 20.0f;
    float lowest = 1e6f;
    float highest = -1e6f;
    for (int i = 0; i < 600; ++i) {
        // Stepped in small slices, because the ends show only for a moment and a single long run
        // would miss them.
        world.RunFor(1.0f / 60.0f);
        lowest = std::min(lowest, Heading(display));
        highest = std::max(highest, Heading(display));
    }
    EXPECT_NEAR(lowest, 10.0f, 0.5f);
    EXPECT_NEAR(highest, 50.0f, 0.5f);
}

TEST(AutoRotate, WithoutASwingItTurnsRoundAtItsSpeed)
{
    TestWorld world;
    SceneObject& wheel = NewObject("wheel");
    wheel.Add<AutoRotate>().speed = 90.0f;
    world.RunFor(1.0f);
    EXPECT_NEAR(Heading(wheel), 90.0f, 1.0f);
}

} // namespace
} // namespace vorrel
