/*
 * Both components compare the screen's height per width with the design's once, on creation, so a
 * later change of screen size is not followed.
 */
#include "game/player/camera/camera_aspect_components.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"

namespace vorrel {
namespace {

constexpr Color barColor{0.0f, 0.0f, 0.0f, 0.1f};

/// Halves go to the even neighbour.
float ToHundredths(float value)
{
    return std::nearbyint(value * 100.0f) / 100.0f;
}

float ScreenHeightPerWidth()
{
    return Screen().Size().y / Screen().Size().x;
}

} // namespace

void CameraAspectComponents::OnCreated()
{
    const float design = _sizeH / _sizeW;
    const float screen = ScreenHeightPerWidth();
    // Smaller over larger, so the share is at most 1 whichever way the shapes differ. On a screen
    // twice as tall as wide, 1.775 / 2 = 0.8875 gives a height of 0.89 and a bar of 0.06.
    const float used = std::min(design, screen) / std::max(design, screen);
    const float bar = ToHundredths((1.0f - used) / 2.0f);
    Vec4& viewport = Object().Get<Camera>()->viewport;
    // Equal shapes match neither branch and leave the viewport as it was.
    if (design > screen)
        viewport = {bar, 0.0f, ToHundredths(used), 1.0f};
    else if (design < screen)
        viewport = {0.0f, bar, 1.0f, ToHundredths(used)};
    RemoveFromObject();
}

void CameraAspectComponents2::OnCreated()
{
    Camera& camera = *Object().Get<Camera>();
    camera.orthographicSize = DefaultOrthographicSize;
    if (ScreenHeightPerWidth() > DesignRatioH / DesignRatioW) {
        camera.background = barColor;
        // Growing in step with the height per width, the size keeps the visible width constant on
        // all such screens: a ratio of 2 gives 2 * 640 / 2 = 640.
        camera.orthographicSize = ScreenHeightPerWidth() * float(MaxDesignWidth) / 2.0f;
    }
}

} // namespace vorrel
