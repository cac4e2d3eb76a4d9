#pragma once

#include "engine/render/draw_list.h"

#include <functional>

namespace vorrel {

/// The triangles that the sun's shadows may cost in a frame, over both cascades: what the main pass leaves of the
/// frame's budget, which keeps a frame drawn without a graphics card near 30 a second, and never less than a floor.
class ShadowBudget {
public:
    static constexpr int frameBudget = 84'000; ///< Triangles in the shadow and main passes together.
    static constexpr int leastBudget = 16'000;
    static constexpr int skinnedBudget = 8'000;  ///< Of it, for what is skinned: a crowd of creatures.
    static constexpr float alwaysCasting = 6.0f; ///< Things at least this many metres across cast whatever they cost.

    /// Returns the triangles that an item costs as a caster.
    using Cost = std::function<int(const DrawItem&)>;

    /// Starts a frame whose main pass draws so many triangles.
    void BeginFrame(int mainPass)
    {
        left = std::max(frameBudget - mainPass, leastBudget);
        skinnedLeft = skinnedBudget;
    }

    /// Keeps, of the casters, those that look largest from the camera, so the nearest and largest first, while the
    /// budget and, for what is skinned, its share last; the large ones whatever they cost. What is left over falls on
    /// later calls in the frame, such as the next cascade's.
    void Spend(std::vector<const DrawItem*>& casters, const Cost& cost);

private:
    int left = leastBudget;
    int skinnedLeft = skinnedBudget;
};

} // namespace vorrel
