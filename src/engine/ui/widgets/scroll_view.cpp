/*
 * Holds the scroll offset in the content's own position, clamps it whenever it is set, and moves
 * the thumb to match.
 */
#include "engine/ui/widgets/scroll_view.h"

#include "engine/ui/canvas.h"

namespace vorrel {

void ScrollView::SetOffset(float offset)
{
    const float inView = ScreenRectOf(Object()).size.y;
    const float whole = std::max(content->size.y, inView);
    offset = std::clamp(offset, 0.0f, whole - inView);
    content->SetAnchoredPosition({content->AnchoredPosition().x, offset});
    if (thumb) {
        // Anchors count from the bottom, hence the reversed range: 100 in view out of 400, at
        // offset 100, puts the thumb between 0.5 and 0.75.
        thumb->anchorMax.y = InverseLerp(whole, 0.0f, offset);
        thumb->anchorMin.y = InverseLerp(whole, 0.0f, offset + inView);
    }
}

void ScrollView::TurnWheel(float notches)
{
    constexpr float unitsPerNotch = 60.0f;
    SetOffset(Offset() - notches * unitsPerNotch);
}

void ScrollView::OnPointerHeld(const Vec2&, const Vec2& movement)
{
    SetOffset(Offset() - movement.y / Canvas::PixelsPerUnit());
}

} // namespace vorrel
