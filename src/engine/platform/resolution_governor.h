#pragma once

#include <array>

namespace vorrel {

/// Chooses the part of the window's size at which the scene is drawn, from how long whole frames take: while too many
/// frames run late it steps down, and when a step up would still leave room it steps up again, a step at a time. The
/// steps are small enough for a player not to notice one, and a step up waits for room in two windows of frames
/// running, so that it does not swing to and fro. What a step up would cost is learnt from the last step down: where
/// the frames are bound by triangles rather than pixels, the smaller picture saved little, and the larger one comes
/// back as soon as frames are that much quicker. Once the scale is at its smallest, frames that still run far late
/// lower the view's triangle budget, which coarsens a crowd further; coming back, the triangles return first.
class ResolutionGovernor {
public:
    /// Below 0.7, edges show their steps. Any step down costs a copy onto the window, so the first is large enough to
    /// pay for it.
    static constexpr std::array scales{1.0f, 0.8f, 0.7f, 0.7f};
    /// Of the view's triangle budget, by step. Below the last, the creatures of a crowd tear into splinters.
    static constexpr std::array triangleShares{1.0f, 1.0f, 1.0f, 0.8f};
    static constexpr int windowFrames = 30; ///< Frames judged together.

    /// Takes one frame's busy time and the time that a frame may take, both in seconds.
    void Take(double seconds, double allowed);

    float Scale() const { return scales[step]; }
    float TriangleShare() const { return triangleShares[step]; }

    /// Back to the full size, with nothing seen yet.
    void Reset() { *this = {}; }

private:
    static constexpr float lateShare = 0.95f; ///< Of the time allowed: a window's slow frames beyond it step down.
    /// Of it: only slow frames beyond this cost the crowd its triangles, which shows more than the pixels.
    static constexpr float farLateShare = 1.6f;
    static constexpr float roomyShare = 0.8f; ///< Of it: what a step up is expected to cost must stay within it.
    static constexpr int roomyWindows = 2;

    std::array<double, windowFrames> frames{};
    int count = 0;
    std::size_t step = 0;
    int roomyInARow = 0;
    /// By step: the slow frames of the step above over those of this one, as last measured; 0 before any measure.
    std::array<double, scales.size()> stepUpCost{};
    double slowBeforeStepDown = 0.0; ///< Of the window that stepped down, until the next window has measured it.
};

/// When the player's settings leave the resolution to the game, takes a frame's busy seconds into the screen's
/// governor and sets the scale that the scene is drawn at and the share of its triangle budget; otherwise keeps both
/// whole.
void FitResolution(double seconds);

} // namespace vorrel
