/*
 * Tests the sky's cycle of day and night by setting the manager's progress, running the world and
 * reading the current Environment. A day is 100 units of progress, so 150 is the middle of the
 * second day.
 */
#include "kits/sky/day_night_cycle.h"

#include "content/sky/sky_templates.h"
#include "support/test_world.h"

namespace vorrel {
namespace {

class Sky : public testing::Test {
protected:
    Sky() { Instantiate(DayNightCycleTemplate()); }

    const Environment& At(float progress)
    {
        // Paused, the manager keeps the progress that is set here.
        manager.isPaused = true;
        manager.progress = progress;
        world.RunFrames();
        return *Environment::Current();
    }

    TestWorld world;
    SkyCycleManager& manager = *Instantiate(SkyCycleManagerTemplate()).Get<SkyCycleManager>();
};

TEST_F(Sky, FollowsItsProgressInTheSameFrameAndOnLaterDays)
{
    for (auto [progress, night] : {std::pair{50.0f, 0.0f}, {0.0f, 1.0f}, {150.0f, 0.0f}, {295.0f, 1.0f}})
        EXPECT_EQ(At(progress).night, night) << progress;
}

TEST_F(Sky, AdvancesByItselfUnlessPaused)
{
    manager.progress = 0.0f;
    manager.dayLength = 10.0f;
    world.RunFor(1.0f);
    manager.isPaused = true;
    world.RunFor(1.0f);
    // One second of a 10 s day is 10 units; the paused second adds none.
    EXPECT_NEAR(manager.progress, 10.0f, 0.2f);
}

TEST_F(Sky, NeitherLightNorColourEverJumps)
{
    const auto look = [](const Environment& sky) {
        // Direction times strength, so that the direction may flip while the strength is zero.
        return std::pair(sky.towardsSun * sky.sunStrength, Vec3(sky.horizon.r, sky.skylight.b, sky.night));
    };
    auto before = look(At(0.0f));
    // Runs past 100 to cross into the next day.
    for (float progress = 0.0f; progress < 101.0f; progress += 0.05f) {
        const auto now = look(At(progress));
        ASSERT_THAT(now.first, IsNear(before.first, 0.1f)) << progress;
        ASSERT_THAT(now.second, IsNear(before.second, 0.02f)) << progress;
        before = now;
    }
}

} // namespace
} // namespace vorrel
