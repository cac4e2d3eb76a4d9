#pragma once

#include "engine/scene/scene_object.h"

namespace vorrel {

/// Jitters its target by smooth noise, as a cartoon shakes a running engine or a frightened thing. It sets the
/// target's whole local pose each frame: what is switched off stays at rest (position 0, angle 0, scale 1).
class AnimeDashShake : public Component {
public:
    float Speed = 1.0f;     ///< How fast the noise is run through.
    float Magnitude = 1.0f; ///< Metres, degrees or scale at the noise's extremes.
    bool pX = true, pY = true, pZ = false;
    bool rX = true, rY = true, rZ = false;
    bool sX = false, sY = false, sZ = false;
    float randomStart = 0.0f; ///< Drawn when it is enabled, so that two shakers never move alike.
    Ref<SceneObject> Target;  ///< Its own object when unset.

protected:
    void OnEnabled() override;
    void OnFrame() override;
};

} // namespace vorrel
