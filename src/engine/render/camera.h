#pragma once

#include "engine/math/color.h"
#include "engine/math/ray.h"
#include "engine/render/screen_material.h"
#include "engine/scene/scene_object.h"

#include <optional>

namespace vorrel {

/// Looks along its object's +Z. Of the running cameras the one with the highest priority draws the frame;
/// of equals, the newest.
class Camera : public Component {
public:
    float fieldOfView = 60.0f; ///< Vertical, in degrees.
    float nearPlane = 0.2f;
    float farPlane = 1500.0f;
    int priority = 0;
    bool isOrthographic = false;
    float orthographicSize = 5.0f;         ///< Half the height of the view.
    Vec4 viewport{0.0f, 0.0f, 1.0f, 1.0f}; ///< x, y, width and height as parts of the screen; the rest is black.
    Color background = Color::Black();     ///< Shown where the scene has no Environment.
    ScreenMaterialPtr screenEffect;        ///< Null for a plain frame, which costs no extra pass.

    /// Null when none is running.
    static Camera* Main();

    /// x and y in pixels from the top left; z in metres ahead of the camera, negative behind it.
    Vec3 WorldToScreen(const Vec3& point) const;
    /// As WorldToScreen, but x and y run from 0 to 1 across the camera's own view, whatever the screen's size.
    Vec3 WorldToViewport(const Vec3& point) const;
    Ray ScreenToRay(const Vec2& pixel) const;
};

} // namespace vorrel
