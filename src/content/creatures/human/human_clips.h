#pragma once

#include "content/creatures/rig/anatomy.h"
#include "engine/animation/animator_state.h"

namespace vorrel {

/// The player's human form on the ground and in the air. Walking and running carry the body by root motion.
struct HumanGroundClips {
    std::vector<BlendTree::Child> moving; ///< Idle, walk and sprint, by the forward input 0..1.
    ClipPtr jump, falling, hardLanding, roll;
    ClipPtr punch, sword, lightsaber;
    ClipPtr greet, dance;
};

HumanGroundClips MakeHumanGroundClips(const Anatomy& anatomy);

/// Moves the body by `travel` over the clip, eased in and out when `eases`, steadily otherwise.
void AddRootTravel(AnimationClip& clip, const Vec3& travel, bool eases);

} // namespace vorrel
