#pragma once

#include "game/core/update_from_ex.h"

namespace vorrel {

/// The self-balancing two-wheeler's show: its wheels turn with the stick, each its own way in a turn, and its body
/// leans into the push. Its wheels turn about their own Y, and its body leans about its own Y from the rest pose
/// (-180, 90, 90).
class SegwayRide : public UpdateFromEx {
public:
    float tire_speed = 1000.0f; ///< Degrees a second per unit of stick.
    Ref<SceneObject> tire_r;
    Ref<SceneObject> tire_l;
    Ref<SceneObject> segwayBody;

    static constexpr float leanPerStick = -20.0f; ///< Degrees.

    void UpdateMe() override;
};

} // namespace vorrel
