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
    if (slow > allowed * lateShare) {
        step = std::min(step + 1, scales.size() - 1);
        roomyInARow = 0;
        return;
    }
    if (step == 0)
        return;
    // As if the whole frame grew with the pixels, which it does not quite: the step up is then sure to fit.
    const float up = scales[step - 1] / scales[step];
    const bool isRoomy = slow * double(up * up) < allowed * roomyShare;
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
}

} // namespace vorrel
