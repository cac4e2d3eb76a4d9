/*
 * Turns the state of the pointers into calls on widgets, once before each frame's hooks. ObjectAt
 * finds what lies under a pixel and WidgetOf finds the widget that answers for it. A press stores
 * that widget in held under the pointer's id, drags go to the stored widget wherever the pointer
 * moves, and the release takes it out again. Focus follows the latest press.
 */
#include "engine/ui/pointer_dispatcher.h"

#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/shown_objects.h"
#include "engine/ui/widgets/scroll_view.h"

#include <ranges>

namespace vorrel {
namespace {

/// In canvas units. A press that strays further within a scroll view becomes a scroll.
constexpr float dragThreshold = 12.0f;

// ShownObjects lists back to front, so the search runs in reverse. An object with neither a
// running widget nor a blocking graphic lets the pointer through to what is behind it.
SceneObject* ObjectAt(const Vec2& pixel)
{
    const std::vector<ShownObject> objects = ShownObjects();
    for (const ShownObject& shown : objects | std::views::reverse) {
        if (!shown.rect.Contains(pixel) || !shown.IsUnclipped(pixel))
            continue;
        const auto* graphic = shown.Running<Graphic>();
        if (shown.Running<Widget>() || (graphic && graphic->blocksPointer))
            return shown.object;
    }
    return nullptr;
}

template <class T = Widget>
T* WidgetOf(const SceneObject* object)
{
    // If the widget found is not running the answer is null; no other is sought further up.
    T* widget = object ? object->GetInParents<T>() : nullptr;
    return widget && widget->IsActiveAndEnabled() ? widget : nullptr;
}

} // namespace

void PointerDispatcher::BeforeFrameHooks()
{
    for (const Pointer& pointer : Input().Pointers()) {
        const bool isMouse = pointer.id == Pointer::mouseId;
        if (isMouse && Screen().isCursorLocked) {
            Hover(nullptr);
            Release(pointer.id, false);
            continue;
        }
        if (isMouse && pointer.movement != Vec2())
            Hover(WidgetOf(ObjectAt(pointer.position)));
        if (isMouse && Input().Wheel() != 0.0f) {
            if (auto* view = WidgetOf<ScrollView>(ObjectAt(pointer.position)))
                view->TurnWheel(Input().Wheel());
        }

        // A press that ends within the frame it began in still goes to Press here; a later pass
        // finds it held but no longer down, and releases it. That release is a click only over the
        // same widget.
        if (pointer.button.wentDown)
            Press(pointer);
        else if (held.contains(pointer.id) && pointer.button.isHeld)
            Drag(pointer);
        else if (held.contains(pointer.id))
            Release(pointer.id, WidgetOf(ObjectAt(pointer.position)) == held[pointer.id].Get());
    }
}

Widget* PointerDispatcher::HeldWidget(int pointerId) const
{
    const auto entry = held.find(pointerId);
    return entry != held.end() ? entry->second.Get() : nullptr;
}

void PointerDispatcher::Hover(Widget* widget)
{
    if (hovered)
        hovered->isHovered = false;
    hovered = widget;
    if (hovered)
        hovered->isHovered = true;
}

void PointerDispatcher::Press(const Pointer& pointer)
{
    const SceneObject* object = ObjectAt(pointer.position);
    Widget* widget = WidgetOf(object);
    // Claimed even when there is no widget, as over a graphic that merely blocks.
    if (object)
        Input().ClaimPointer(pointer.id);
    // Pressing the focused widget again keeps its focus; pressing anything else, or nothing, ends
    // it.
    if (focused && focused.Get() != widget)
        focused->OnFocusLost();
    focused = widget;
    if (widget) {
        held[pointer.id] = widget;
        widget->isPressed = true;
        widget->OnPointerHeld(pointer.position, {});
    }
}

void PointerDispatcher::Drag(const Pointer& pointer)
{
    Ref<Widget>& widget = held[pointer.id];
    // The press may have ended early: the widget is gone, or another pointer's release has cleared
    // isPressed.
    if (!widget || !widget->isPressed)
        return;
    // At 2 pixels per unit the pointer must be more than 24 pixels from where it went down.
    const bool hasStrayed = Distance(pointer.position, pointer.pressedAt) > dragThreshold * Canvas::PixelsPerUnit();
    // The widget is a reference into held, so assigning the view makes it the receiver of later
    // drags and of the release. The first widget loses its press without a click.
    if (auto* view = WidgetOf<ScrollView>(&widget->Object()); view && hasStrayed && !widget->KeepsDrags()) {
        widget->isPressed = false;
        widget = view;
        widget->isPressed = true;
    }
    widget->OnPointerHeld(pointer.position, pointer.movement);
}

void PointerDispatcher::Release(int pointerId, bool isClick)
{
    // The entry leaves held before OnClick runs, so a click handler already sees the pointer as
    // free.
    const auto entry = held.extract(pointerId);
    Widget* widget = entry ? entry.mapped().Get() : nullptr;
    if (widget && std::exchange(widget->isPressed, false) && isClick)
        widget->OnClick();
}

} // namespace vorrel
