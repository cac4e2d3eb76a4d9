#pragma once

#include "engine/scene/component.h"

namespace vorrel {

/// Turns its object to face the main camera, upright, once poses are final: for signs that float over the world.
/// Its -Z faces the camera.
class FaceCamera : public Component {
protected:
    void OnPresent() override;
};

} // namespace vorrel
