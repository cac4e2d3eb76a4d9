#pragma once

#include "engine/scene/scene_object.h"

namespace vorrel {

/// What both orbit cameras share: a camera on a sphere round the world's origin that looks at it, turned by
/// `mouseX` and `mouseZ` and zoomed by `targetRadius`. Each kind sets those from its own input.
class ArcBallOrbit : public Component {
public:
    float radius = 5.0f; ///< Metres from the origin, easing toward `targetRadius`.
    float minRadius = 1.5f;
    float maxRadius = 10.0f;
    float targetRadius = 8.0f;
    float mouseX = 0.0f; ///< This frame's turn: a part of the radius to move round sideways.
    float mouseZ = 0.0f; ///< Up and down.
    Vec3 up = axis::up;
    Vec3 right = axis::forward;
    Vec3 newPosition; ///< Where the camera lies from the origin.

protected:
    /// Starts at (`radius`, 0, 0).
    void OnCreated() override;

    /// Turns by this frame's input, lets `Zoom` move `targetRadius`, and eases the radius by `easing` of the way.
    void Orbit(float easing);

    virtual void Zoom() = 0;
    void ZoomIn(float factor);
    void ZoomOut(float factor);
};

} // namespace vorrel
