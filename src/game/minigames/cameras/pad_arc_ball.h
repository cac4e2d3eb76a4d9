#pragma once

#include "game/minigames/cameras/arc_ball_orbit.h"

namespace vorrel::Secora {

/// A camera that orbits the world's origin and looks at it: the right stick (or a finger on the right half, or the
/// mouse dragged with its button held) turns it, the wheel and the triggers zoom, and S or the down arrow reset it.
class ArcBall : public ArcBallOrbit {
public:
    float turnRate = 2.0f; ///< The stick's pull on the orbit per second, so that it turns alike at any frame rate.
    float mousePixelsPerTurn = 300.0f; ///< A drag this long counts as the stick held over for one second.

protected:
    void OnFrame() override;
    void Zoom() override;

private:
    void ResetView();
};

} // namespace vorrel::Secora
