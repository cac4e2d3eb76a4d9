#pragma once

#include "engine/scene/scene_object.h"

namespace vorrel {

/// Keeps its object turning.
class AutoRotate : public Component {
public:
    Vec3 around = axis::up; ///< In the object's own space.
    float speed = 90.0f;    ///< Degrees a second.

    /// Runs down to a standstill.
    void StopOver(float seconds);

protected:
    void OnFrame() override;
};

} // namespace vorrel
