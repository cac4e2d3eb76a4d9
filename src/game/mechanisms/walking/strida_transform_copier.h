#pragma once

#include "game/mechanisms/walking/ordered_tick.h"

namespace vorrel::strida {

/// Carries another object along with its own object, at an offset captured from where the two stood.
class StridaTransformCopier : public OrderedComponent {
public:
    StridaTransformCopier();

    Ref<SceneObject> target;
    float transition = 0; ///< 0 follows exactly; 1 leaves the target alone; between, a blend toward the own pose.
    Vec3 deltaPos;        ///< The target's place in the own object's frame.
    Quat deltaRot;

    void tick(float dt) override;
    void copyTransforms();
    /// Captures the target's present pose relative to the own object.
    void updateDeltas();
};

} // namespace vorrel::strida
