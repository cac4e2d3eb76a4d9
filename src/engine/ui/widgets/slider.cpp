/*
 * Clamps the value and shows it as a fraction in the anchors of the fill and the handle.
 */
#include "engine/ui/widgets/slider.h"

namespace vorrel {

void Slider::SetValue(float newValue)
{
    value = std::clamp(wholeNumbers ? std::round(newValue) : newValue, minValue, maxValue);
    const float part = InverseLerp(minValue, maxValue, value);
    if (fill)
        fill->anchorMax.x = part;
    if (handle)
        handle->anchorMin.x = handle->anchorMax.x = part;
}

void Slider::OnPointerHeld(const Vec2& position, const Vec2&)
{
    const ScreenRect rect = ScreenRectOf(Object());
    if (rect.IsCollapsed())
        return;
    const float before = value;
    // On a range of 0 to 10, a pointer at 50 of 200 gives 2.5, or 3 with whole numbers.
    SetValue(Lerp(minValue, maxValue, InverseLerp(0.0f, rect.size.x, rect.FromPixels(position).x)));
    if (value != before)
        changed(value);
}

} // namespace vorrel
