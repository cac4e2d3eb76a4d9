#pragma once

#include "engine/scene/scene_object.h"

namespace vorrel {

/// Keeps over the ground at the offset it had from its target as it started, at its own height, and catches up
/// within about a twentieth of a second.
class CameraFollow : public Component {
public:
    Ref<SceneObject> target;
    float XOffset = 0.0f; ///< Metres, taken as it starts.
    float ZOffset = 0.0f;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
};

} // namespace vorrel
