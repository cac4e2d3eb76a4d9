#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

#include <optional>

namespace vorrel {

/// Turns its object to face the main camera, upright, once poses are final: for signs that float over the world.
/// Its -Z faces the camera.
class FaceCamera : public Component {
public:
    /// The most of the view's height that the sign may fill, 0..1: nearer the camera than that allows, it shrinks, so
    /// that one beside the lens cannot hide the picture. 0 lets it grow as it nears, as any object does.
    float maxViewShare = 0.0f;
    float height = 1.0f; ///< Metres that the sign stands at its own scale, for `maxViewShare`.

protected:
    void OnPresent() override;

private:
    std::optional<Vec3> restScale; ///< Its own scale, taken the first time that it shrinks.
};

} // namespace vorrel
