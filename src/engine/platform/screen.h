#pragma once

#include "engine/math/vector.h"
#include "engine/scene/world.h"

namespace vorrel {

/// The window as the game sees it. The application keeps the size true and carries out the rest after each frame.
struct ScreenState : Service {
    int width = 1280; ///< In pixels.
    int height = 720;
    float renderScale = 1.0f;  ///< The scene is drawn at this part of the size; the interface always at full size.
    float dynamicScale = 1.0f; ///< A further factor for devices known to be slow.
    bool isResolutionFitted = false;  ///< The game then lowers the render scale by itself while frames run late.
    float fittedScale = 1.0f;         ///< A further factor, which it chose.
    float fittedTriangleShare = 1.0f; ///< Of the view's triangle budget, which it chose with the scale.
    int targetFrameRate = 60;
    bool isCursorVisible = true;
    bool isCursorLocked = false; ///< Held in the window, so that moving the mouse looks around.

    Vec2 Size() const { return {width, height}; }
};

inline ScreenState& Screen()
{
    return World::Get<ScreenState>();
}

} // namespace vorrel
