/*
 * Picks the main camera and converts between world points and pixels. Each conversion builds a new
 * View from the camera, and both directions measure from the centre of that view's rectangle.
 */
#include "engine/render/camera.h"

#include "engine/render/view.h"
#include "engine/scene/find.h"

namespace vorrel {

Camera* Camera::Main()
{
    Camera* best = nullptr;
    for (Camera* camera : FindAll<Camera>()) {
        if (camera->IsEnabled() && (!best || camera->priority >= best->priority))
            best = camera;
    }
    return best;
}

Vec3 Camera::WorldToScreen(const Vec3& point) const
{
    const View view(*this);
    const Vec4 clip = view.worldToClip * Vec4(point, 1.0f);
    // Clip y points up and pixel y down, hence the minus. Where w is almost 0 the division is
    // skipped and the point lands in the centre.
    const Vec2 fromCentre = std::abs(clip.w) > negligibleLength ? Vec2(clip.x, -clip.y) / clip.w : Vec2();
    // In a 1280 by 720 rectangle at 0, 0, a fromCentre of 0.5, 0 gives pixel 960, 360.
    const Vec2 pixel = Vec2(view.rectangle) + (fromCentre + 1.0f) * 0.5f * Vec2(view.rectangle.z, view.rectangle.w);
    return {pixel, Dot(point - view.position, view.forward)};
}

Vec3 Camera::WorldToViewport(const Vec3& point) const
{
    const View view(*this);
    const Vec3 pixel = WorldToScreen(point);
    return {(Vec2(pixel) - Vec2(view.rectangle)) / Vec2(view.rectangle.z, view.rectangle.w), pixel.z};
}

Ray Camera::ScreenToRay(const Vec2& pixel) const
{
    const View view(*this);
    const Vec2 fromCentre = (pixel - Vec2(view.rectangle)) / Vec2(view.rectangle.z, view.rectangle.w) * 2.0f - 1.0f;
    // Dividing by the projection's scales undoes them; in perspective this is the offset at a
    // depth of one.
    const Vec3 across =
        view.right * (fromCentre.x / view.projection[0][0]) - view.up * (fromCentre.y / view.projection[1][1]);
    if (isOrthographic)
        return {view.position + across, view.forward};
    return {view.position, Normalized(view.forward + across)};
}

} // namespace vorrel
