#include "engine/platform/resolution_governor.h"

#include <gtest/gtest.h>

namespace vorrel {
namespace {

constexpr double allowed = 1.0 / 30.0;

/// A window of frames that take `seconds` each, of which `slow` take `slowSeconds`.
void Window(ResolutionGovernor& governor, double seconds, int slow = 0, double slowSeconds = 0.0)
{
    for (int frame = 0; frame < ResolutionGovernor::windowFrames; ++frame)
        governor.Take(frame < slow ? slowSeconds : seconds, allowed);
}

TEST(ResolutionGovernor, StepsDownAWindowAtATimeWhileFramesRunLateAndStopsAtTheSmallest)
{
    ResolutionGovernor governor;
    for (int frame = 0; frame < ResolutionGovernor::windowFrames - 1; ++frame)
        governor.Take(0.05, allowed);
    EXPECT_EQ(governor.Scale(), 1.0f) << "it judges whole windows";
    for (std::size_t step = 1; step < ResolutionGovernor::scales.size() + 2; ++step) {
        Window(governor, 0.05);
        const std::size_t expected = std::min(step, ResolutionGovernor::scales.size() - 1);
        EXPECT_EQ(governor.Scale(), ResolutionGovernor::scales[expected]) << step;
    }
}

TEST(ResolutionGovernor, KeepsItsScaleThroughAFewHitchesAndFramesThatWouldNotFitOneStepUp)
{
    ResolutionGovernor governor;
    Window(governor, 0.02, 2, 0.2);
    EXPECT_EQ(governor.Scale(), 1.0f) << "two slow frames in thirty";
    Window(governor, 0.04);
    ASSERT_EQ(governor.Scale(), ResolutionGovernor::scales[1]);
    // 0.028 s at 0.8 would be 0.044 s at full size: over the time allowed.
    for (int window = 0; window < 5; ++window)
        Window(governor, 0.028);
    EXPECT_EQ(governor.Scale(), ResolutionGovernor::scales[1]);
}

TEST(ResolutionGovernor, StepsUpOnlyAfterTwoRoomyWindowsInARow)
{
    ResolutionGovernor governor;
    Window(governor, 0.04);
    Window(governor, 0.04);
    ASSERT_EQ(governor.Scale(), ResolutionGovernor::scales[2]);
    Window(governor, 0.01);
    EXPECT_EQ(governor.Scale(), ResolutionGovernor::scales[2]);
    Window(governor, 0.03); // Not roomy: the count starts again.
    Window(governor, 0.01);
    EXPECT_EQ(governor.Scale(), ResolutionGovernor::scales[2]);
    Window(governor, 0.01);
    EXPECT_EQ(governor.Scale(), ResolutionGovernor::scales[1]);
    Window(governor, 0.01);
    Window(governor, 0.01);
    EXPECT_EQ(governor.Scale(), 1.0f);
}

TEST(ResolutionGovernor, ComesBackUpOnceFramesAreQuickerByWhatTheLastStepDownSaved)
{
    ResolutionGovernor governor;
    Window(governor, 0.040);
    Window(governor, 0.038); // Hardly quicker at 0.8, as where triangles and not pixels take the time.
    Window(governor, 0.037);
    ASSERT_EQ(governor.Scale(), ResolutionGovernor::scales[2]);
    // 0.024 s at 0.7 would be 0.031 s at 0.8 if the frames grew with their pixels: no room by that measure.
    Window(governor, 0.024);
    Window(governor, 0.024);
    EXPECT_EQ(governor.Scale(), ResolutionGovernor::scales[1]);
    Window(governor, 0.025);
    Window(governor, 0.025);
    EXPECT_EQ(governor.Scale(), 1.0f);

    // Frames that now grow with the pixels teach it so on the next step down, and it stays there.
    Window(governor, 0.040);
    for (int window = 0; window < 5; ++window)
        Window(governor, 0.024);
    EXPECT_EQ(governor.Scale(), ResolutionGovernor::scales[1]);
}

TEST(ResolutionGovernor, CutsTrianglesAtTheSmallestScaleOnlyWhileFramesRunFarLateAndGivesThemBackFirst)
{
    using G = ResolutionGovernor;
    ResolutionGovernor governor;
    Window(governor, 0.04);
    Window(governor, 0.04);
    ASSERT_EQ(governor.Scale(), G::scales[2]);
    Window(governor, 0.04);
    EXPECT_EQ(governor.TriangleShare(), 1.0f) << "late, but not so late that the crowd should show it";
    for (std::size_t step = 3; step < G::scales.size() + 1; ++step) {
        Window(governor, 0.06);
        const std::size_t expected = std::min(step, G::scales.size() - 1);
        EXPECT_EQ(governor.TriangleShare(), G::triangleShares[expected]) << step;
        EXPECT_EQ(governor.Scale(), G::scales[2]) << step;
    }
    // Those windows saved nothing, so quick frames soon earn every step back, the triangles before the pixels.
    for (std::size_t step = G::scales.size() - 1; step-- > 1;) {
        Window(governor, 0.01);
        Window(governor, 0.01);
        EXPECT_EQ(governor.TriangleShare(), G::triangleShares[step]) << step;
        EXPECT_EQ(governor.Scale(), G::scales[step]) << step;
    }
}

} // namespace
} // namespace vorrel
