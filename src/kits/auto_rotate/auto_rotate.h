#pragma once

#include "engine/scene/scene_object.h"

namespace vorrel {

/// Keeps its object turning.
class AutoRotate : public Component {
public:
    Vec3 around = axis::up; ///< In the object's own space.
    float speed = 90.0f;    ///< Degrees a second; with a swing, at its fastest.
    /// Degrees to either side of the way it faced at first, back and forth, for a thing that should keep looking one
    /// way; 0 turns it round and round.
    float swing = 0.0f;

    /// Runs down to a standstill.
    void StopOver(float seconds);

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    Quat first;
    float swung = 0.0f; ///< Radians of the swing's cycle gone by.
};

} // namespace vorrel
