#pragma once

#include "engine/scene/scene_object.h"

namespace vorrel::Secora {

/// A camera that orbits the world's origin and looks at it: the right stick (or a finger on the right half, or the
/// mouse dragged with its button held) turns it, the wheel and the triggers zoom, and S or the down arrow reset it.
class ArcBall : public Component {
public:
    float radius = 5.0f; ///< Metres from the origin, easing toward `targetRadius`.
    float minRadius = 1.5f;
    float maxRadius = 10.0f;
    float targetRadius = 8.0f;
    float turnRate = 2.0f; ///< The stick's pull on the orbit per second, so that it turns alike at any frame rate.
    float mousePixelsPerTurn = 300.0f; ///< A drag this long counts as the stick held over for one second.
    float mouseX = 0.0f;
    float mouseZ = 0.0f;
    Vec3 up = axis::up;
    Vec3 right = axis::forward;
    Vec3 newPosition;

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void ResetView();
    void Orbit();
    void Zoom();
};

} // namespace vorrel::Secora
