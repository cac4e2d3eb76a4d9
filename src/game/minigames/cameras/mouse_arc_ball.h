#pragma once

#include "game/minigames/cameras/arc_ball_orbit.h"

namespace vorrel {

/// A camera that orbits the world's origin by the mouse: drag with the left button to turn it, and on letting go it
/// coasts to a stop; the wheel zooms. A drag that starts on the interface turns nothing.
class ArcBall : public ArcBallOrbit {
public:
    static constexpr float coastKeeps = 0.8f; ///< Of the turn, each frame after the button is let go.
    static constexpr float easing = 0.1f;     ///< Of the way to `targetRadius`, each frame.

protected:
    void OnFrame() override;
    void Zoom() override;
};

} // namespace vorrel
