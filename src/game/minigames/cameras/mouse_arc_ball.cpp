/*
 * Feeds the shared orbit from the mouse: the axes while the left button drags, and a fading
 * remainder of the last turn otherwise.
 */
#include "game/minigames/cameras/mouse_arc_ball.h"

#include "engine/input/input_state.h"
#include "game/core/input_utility.h"

namespace vorrel {

namespace {

constexpr float zoomStep = 1.1f; ///< A wheel notch.

} // namespace

void ArcBall::OnFrame()
{
    if (Input().Mouse(MouseButton::Left).isHeld && !Input().IsClaimed(Pointer::mouseId)) {
        mouseX = InputUtility::GetAxis("Mouse X");
        mouseZ = InputUtility::GetAxis("Mouse Y");
    } else {
        // Moving 0.2 of the way to zero leaves 0.8 each frame: 1, 0.8, 0.64, 0.512.
        mouseX = Lerp(mouseX, 0.0f, 1.0f - coastKeeps);
        mouseZ = Lerp(mouseZ, 0.0f, 1.0f - coastKeeps);
    }
    Orbit(easing);
}

void ArcBall::Zoom()
{
    const float wheel = InputUtility::GetAxis("Mouse ScrollWheel");
    if (wheel > 0.0f)
        ZoomIn(zoomStep);
    else if (wheel < 0.0f)
        ZoomOut(zoomStep);
}

} // namespace vorrel
