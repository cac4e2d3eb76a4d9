/*
 * Enables the effect while at least one listed water covers the object's position, tested again at
 * each OnPresent.
 */
#include "game/ui/scene_components/underwater_switch.h"

#include <algorithm>

namespace vorrel {

bool WaterBody::Covers(const Vec3& point) const
{
    const Vec2 away{point.x - centre.x, point.z - centre.y};
    const float distance = isSquare ? std::max(std::abs(away.x), std::abs(away.y)) : Length(away);
    // At distance 12 with a reach of 10, only an isAround water matches; at exactly 10, only the
    // other kind does.
    return point.y < surface && (distance > reach) == isAround;
}

void UnderwaterSwitch::OnPresent()
{
    if (!effect)
        return;
    const Vec3 eye = Object().Position();
    effect->SetEnabled(std::ranges::any_of(waters, [&](const WaterBody& water) { return water.Covers(eye); }));
}

} // namespace vorrel
