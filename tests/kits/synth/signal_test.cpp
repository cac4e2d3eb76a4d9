/*
 * Tests the filters by the share of a sine's loudness that they let through, and a loop by its
 * first and last samples.
 */
#include "kits/synth/oscillators.h"
#include "kits/synth/sound.h"
#include "support/loudness.h"

namespace vorrel::synth {
namespace {

TEST(Signal, FiltersPassTheirOwnBand)
{
    struct Case {
        float pitch, low, band, high;
    };
    // At the cutoff itself, 1000, the low and high pass leave 0.7 of the level, which is about
    // half the power.
    for (auto [pitch, low, band, high] : {Case{100, 1, 0.05f, 0}, {1000, 0.7f, 1, 0.7f}, {10000, 0, 0.05f, 1}}) {
        const Signal tone = Sine(0.2f, pitch);
        const auto share = [&](const Signal& filtered) { return Rms(filtered.samples) / Rms(tone.samples); };
        EXPECT_NEAR(share(tone.LowPass(1000)), low, 0.03f) << pitch;
        EXPECT_NEAR(share(tone.BandPass(1000)), band, 0.03f) << pitch;
        EXPECT_NEAR(share(tone.HighPass(1000)), high, 0.03f) << pitch;
    }
}

TEST(Signal, ALoopCarriesItsTailRoundWithoutAStep)
{
    // The tone outlasts the 0.2 loop by 0.1, and that tail has to sound at the loop's start.
    const auto loop = MakeLoop("Hum", 0.2f, Loudness::Normal, [] { return Sine(0.3f, 333).Held(0.1f, 0.1f); });
    const std::vector<float> samples = loop->Render();
    EXPECT_GT(Peak(std::span(samples).first(200)), 0.15f);
    // These two samples are neighbours when the loop repeats.
    EXPECT_NEAR(samples.front(), samples.back(), 0.02f);
}

} // namespace
} // namespace vorrel::synth
