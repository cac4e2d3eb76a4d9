/*
 * Walks the shown objects to build what is drawn or to list what can be read. Each graphic draws
 * through a pen made for its object, and all pens add to the same overlay.
 */
#include "engine/ui/interface.h"

#include "engine/ui/overlay_pen.h"
#include "engine/ui/text.h"

namespace vorrel {

Overlay BuildInterfaceOverlay()
{
    Overlay overlay;
    for (const ShownObject& shown : ShownObjects()) {
        if (auto* graphic = shown.Running<Graphic>(); graphic && graphic->color.a > 0.0f) {
            OverlayPen pen(overlay, shown);
            graphic->Draw(pen);
        }
    }
    return overlay;
}

std::vector<VisibleText> VisibleTexts()
{
    std::vector<VisibleText> texts;
    for (const ShownObject& shown : ShownObjects()) {
        const auto* text = shown.Running<Text>();
        const Vec2 centre = shown.rect.Centre();
        // The centre alone decides: a text cut off at one side still counts while its middle
        // shows.
        if (text && text->color.a > 0.0f && !text->Shown().empty() && shown.IsUnclipped(centre) &&
            ScreenRect::WholeScreen().Contains(centre))
            texts.push_back({text->Shown(), centre});
    }
    return texts;
}

} // namespace vorrel
