#pragma once

#include "game/core/update_from_ex.h"

namespace vorrel {

class VirtualCamera;

/// On the camera's mount: while the deer swings or flies, the view banks into the turn and widens with the speed.
class SwingLean : public UpdateFromEx {
public:
    struct Tuning {
        float rollPerSpeed = 0.0f;  ///< Degrees of bank for each m/s at which the deer crosses the view.
        float steepestRoll = 0.0f;  ///< Degrees.
        float widenFrom = 0.0f;     ///< m/s: below it the field of view stays as it is.
        float widenPerSpeed = 0.0f; ///< Degrees of field for each m/s above that.
        float widest = 0.0f;        ///< Degrees added at most.
        float easing = 0.0f;        ///< Per second.
    };

    Ref<VirtualCamera> view;
    Tuning tuning;

    void LateUpdateMe() override;

private:
    float roll = 0.0f;
    float widening = 0.0f;
};

} // namespace vorrel
