#pragma once

#include "engine/animation/animator.h"
#include "kits/ik/adjusted_bone.h"

namespace vorrel {

/// Bends the legs of a body whose clips were made for level ground, so that its feet meet kerbs, steps and slopes.
class FootIk : public Component {
public:
    struct Leg {
        AdjustedBone upper, lower, foot;
        float lift = 0.0f; ///< Metres above where the clip puts the foot.
    };

    std::vector<Leg> legs;
    Ref<Animator> animator; ///< The legs are left alone unless it is running.
    LayerMask ground = Layer::Ground | Layer::Default | Layer::Scenery | Layer::Ledge;
    float reach = 0.3f; ///< Metres above and below the body's own floor within which ground counts.

protected:
    void OnSolveIk() override;

private:
    float GroundHeight(const Vec3& foot) const;
};

} // namespace vorrel
