/*
 * Pins the two pitches and four levels that MixEngine gives at a full speed of 30. The table fixes
 * rest, full speed, beyond it and reverse, where the sign of the speed must not matter. The second
 * test covers the rise between those ends.
 */
#include "game/vehicles/sound/engine_mix.h"

#include <gtest/gtest.h>

namespace vorrel {
namespace {

TEST(EngineMix, FadesFromTheLowCoastAtRestToTheHighPullAtFullSpeed)
{
    const struct {
        float speed;
        float lowPitch, highPitch, lowAccel, lowDecel, highAccel, highDecel;
    } cases[] = {
        {0.0f, 1.0f, 0.25f, 0.0f, 1.0f, 0.0f, 0.0f},
        {30.0f, 6.0f, 1.5f, 0.0f, 0.0f, 1.0f, 0.0f},
        {60.0f, 6.0f, 1.5f, 0.0f, 0.0f, 1.0f, 0.0f}, // Beyond full speed, nothing leaves 0..1.
        {-30.0f, 6.0f, 1.5f, 0.0f, 0.0f, 1.0f, 0.0f}, // Reversing at full speed.
    };
    for (const auto& [speed, lowPitch, highPitch, lowAccel, lowDecel, highAccel, highDecel] : cases) {
        // The empty braces pass a default third argument, so the expected numbers hold for its
        // defaults.
        const EngineMix mix = MixEngine(speed, 30.0f, {});
        EXPECT_FLOAT_EQ(mix.lowPitch, lowPitch) << speed;
        EXPECT_FLOAT_EQ(mix.highPitch, highPitch) << speed;
        EXPECT_FLOAT_EQ(mix.lowAccel, lowAccel) << speed;
        EXPECT_FLOAT_EQ(mix.lowDecel, lowDecel) << speed;
        EXPECT_FLOAT_EQ(mix.highAccel, highAccel) << speed;
        EXPECT_FLOAT_EQ(mix.highDecel, highDecel) << speed;
    }
}

TEST(EngineMix, PitchRisesWithSpeedUntilItsTop)
{
    float last = 0.0f;
    // Eleven speeds from 0 to 5 must each beat the one before; by 20 the pitch has reached 6.
    for (float speed = 0.0f; speed <= 5.0f; speed += 0.5f) {
        const float pitch = MixEngine(speed, 30.0f, {}).lowPitch;
        EXPECT_GT(pitch, last) << speed;
        last = pitch;
    }
    EXPECT_FLOAT_EQ(MixEngine(20.0f, 30.0f, {}).lowPitch, 6.0f);
}

} // namespace
} // namespace vorrel
