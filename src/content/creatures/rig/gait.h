#pragma once

#include "content/creatures/rig/stance.h"
#include "engine/animation/animator_state.h"

namespace vorrel {

/// How the feet step in one cycle. Lengths are in hip heights.
struct Footwork {
    float sweep; ///< How far the body passes over a planted foot.
    float duty;  ///< The part of the cycle for which a foot is planted.
    float lift;
    std::array<float, limbCount> beats; ///< When each foot is in the middle of its time on the ground.
};

/// The feet of a stance at `time` in the cycle. An upright creature's arms are left alone.
Stance Stepping(const Anatomy& anatomy, const Footwork& footwork, float time);

struct Gait {
    /// In m/s for a hip height of one metre. Larger creatures change gait at higher speeds, by the square root.
    float pace;
    Footwork footwork;
    std::function<void(Stance&, float time)> moveBody;
};

/// A looping clip, with "Footstep" events, in which planted feet move backwards at exactly the child's threshold.
BlendTree::Child GaitClip(const Anatomy& anatomy, const Gait& gait);

} // namespace vorrel
