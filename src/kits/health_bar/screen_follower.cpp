/*
 * Refreshes a stored world point from the target, if there is one, projects it through the main
 * camera and puts the object's rect there, pushed off any listed panel. The point outlives the
 * target, which is why a lost one leaves the object where it was. Hiding is done by alpha alone,
 * and the rect is not moved meanwhile.
 */
#include "kits/health_bar/screen_follower.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <limits>

namespace vorrel {

void ScreenFollower::Follow(SceneObject& newTarget)
{
    target = newTarget;
    point = newTarget.Position();
}

void ScreenFollower::StayAt(const Vec3& position)
{
    target = nullptr;
    point = position;
}

void ScreenFollower::OnPresent()
{
    if (target)
        point = target->Position();
    const Camera* camera = Camera::Main();
    // Without a camera the zero vector has a z of 0, which counts as not ahead and so hides the
    // object.
    const Vec3 onScreen = camera ? camera->WorldToScreen(point + worldOffset) : Vec3();
    const bool isAhead = onScreen.z > 0.0f;
    Object().Get<CanvasGroup>()->alpha = isAhead ? 1.0f : 0.0f;
    if (isAhead)
        Object().Get<RectTransform>()->SetScreenPosition(ClearOfPanels(onScreen));
}

Vec2 ScreenFollower::ClearOfPanels(const Vec2& pixel) const
{
    if (keepClearOf.empty())
        return pixel;
    const Vec4 own = ScreenRectOf(Object()).PixelBounds();
    const Vec2 half = (Vec2(own.z, own.w) - Vec2(own.x, own.y)) * 0.5f;
    // Where the follower's middle may not be: each panel grown by half the follower.
    std::vector<Vec4> keepOut;
    for (const Ref<SceneObject>& panel : keepClearOf) {
        if (panel && panel->IsActive()) {
            const Vec4 box = ScreenRectOf(*panel).PixelBounds();
            // A follower 100 pixels wide and a panel from 300 to 500 give a band from 250 to 550.
            keepOut.emplace_back(box.x - half.x, box.y - half.y, box.z + half.x, box.w + half.y);
        }
    }
    const Vec2 screen = Screen().Size();
    const auto isClear = [&](const Vec2& at) {
        if (at.x < half.x || at.x > screen.x - half.x || at.y < half.y || at.y > screen.y - half.y)
            return false;
        // The comparisons are strict, so a spot exactly on a grown edge is clear. Otherwise the
        // candidates below, which lie on those edges, would be refused by their own panel.
        return std::ranges::none_of(
            keepOut, [&](const Vec4& box) { return at.x > box.x && at.x < box.z && at.y > box.y && at.y < box.w; });
    };
    if (isClear(pixel))
        return pixel;
    // The nearest place just off the edge of some panel that is clear of them all and on the screen.
    Vec2 best = pixel;
    float shortest = std::numeric_limits<float>::infinity();
    for (const Vec4& box : keepOut) {
        for (const Vec2& to :
             {Vec2(box.x, pixel.y), Vec2(box.z, pixel.y), Vec2(pixel.x, box.y), Vec2(pixel.x, box.w)}) {
            // An edge of one panel may lie within another or off the screen, hence the full test.
            // If no candidate passes, the wanted pixel itself is returned.
            if (const float length = Distance(to, pixel); length < shortest && isClear(to)) {
                shortest = length;
                best = to;
            }
        }
    }
    return best;
}

} // namespace vorrel
