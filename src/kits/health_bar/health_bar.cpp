/*
 * Turns a whole-number health into the fill's right anchor, a colour and a number at once, while
 * the trail is brought down to it frame by frame.
 */
#include "kits/health_bar/health_bar.h"

#include "engine/time/clock.h"

namespace vorrel {
namespace {

constexpr float healthyPart = 0.45f;
constexpr float criticalPart = 0.25f;
constexpr float trailSpeed = 0.4f; ///< Whole bars a second.

} // namespace

void HealthBar::SetValue(int newValue)
{
    value = std::clamp(newValue, 0, full);
    if (number)
        number->text = std::to_string(value);
    if (!fill)
        return;
    fill->anchorMax.x = float(value) / full;
    // At 35 health the share is (0.35 - 0.25) / 0.2 = 0.5, an even mix of the two colours.
    if (auto* graphic = fill->Object().Get<Graphic>())
        graphic->color = Lerp(criticalColor, healthyColor, InverseLerp(criticalPart, healthyPart, fill->anchorMax.x));
}

void HealthBar::OnEnabled()
{
    SetValue(value);
    // The next late frame lifts it to the value, so a bar shown again does not drain from an old
    // one.
    if (trail)
        trail->anchorMax.x = 0.0f;
}

void HealthBar::OnLateFrame()
{
    if (trail)
        trail->anchorMax.x = std::max(float(value) / full, trail->anchorMax.x - trailSpeed * Time().Delta());
}

} // namespace vorrel
