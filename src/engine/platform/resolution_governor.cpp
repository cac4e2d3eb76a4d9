#include "engine/platform/resolution_governor.h"

#include "engine/platform/screen.h"

#include <algorithm>

namespace vorrel {
namespace {

/// The slower frames of a window: the tenth from the top, so that a lone hitch does not count.
constexpr std::size_t slowFrame = ResolutionGovernor::windowFrames * 9 / 10;

struct Governed : Service {
    ResolutionGovernor governor;
};

} // namespace

void ResolutionGovernor::Take(double seconds, double allowed)
{
    frames[std::size_t(count++)] = seconds;
    if (count < windowFrames)
        return;
    count = 0;
    std::array<double, windowFrames> sorted = frames;
    std::ranges::nth_element(sorted, sorted.begin() + slowFrame);
    const double slow = sorted[slowFrame];
    // How much the frames grow on the step up to `at - 1`, if they grow with the pixels and the triangles.
    const auto fullGrowth = [](std::size_t at) {
        const float up = scales[at - 1] / scales[at];
        return double(up * up * triangleShares[at - 1] / triangleShares[at]);
    };
    // The first window after a step down tells what the step saved: nothing at all, or at most the pixels' share.
    if (slowBeforeStepDown > 0.0 && slow > 0.0)
        stepUpCost[step] = std::clamp(slowBeforeStepDown / slow, 1.0, fullGrowth(step));
    slowBeforeStepDown = 0.0;
    if (slow > allowed * lateShare) {
        const bool isLast = step + 1 == scales.size();
        const bool cutsTriangles = !isLast && triangleShares[step + 1] < triangleShares[step];
        if (!isLast && (!cutsTriangles || slow > allowed * farLateShare)) {
            ++step;
            slowBeforeStepDown = slow;
        }
        roomyInARow = 0;
        return;
    }
    if (step == 0)
        return;
    // Until a step down has been measured, as if the whole frame grew with the pixels and the triangles: the step up
    // is then sure to fit.
    const double growth = stepUpCost[step] > 0.0 ? stepUpCost[step] : fullGrowth(step);
    const bool isRoomy = slow * growth < allowed * roomyShare;
    roomyInARow = isRoomy ? roomyInARow + 1 : 0;
    if (roomyInARow >= roomyWindows) {
        --step;
        roomyInARow = 0;
    }
}

void FitResolution(double seconds)
{
    ResolutionGovernor& governor = World::Get<Governed>().governor;
    if (!Screen().isResolutionFitted) {
        governor.Reset();
    } else {
        governor.Take(seconds, 1.0 / std::max(Screen().targetFrameRate, 1));
    }
    Screen().fittedScale = governor.Scale();
    Screen().fittedTriangleShare = governor.TriangleShare();
}

} // namespace vorrel
