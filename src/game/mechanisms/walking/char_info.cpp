/*
 * Keeps a shared list of enabled characters and searches it in one linear pass for the nearest.
 * The list holds raw pointers, so OnDisabled must take each one out again.
 */
#include "game/mechanisms/walking/char_info.h"

#include "engine/scene/scene_object.h"

#include <algorithm>

namespace vorrel::strida {

void CharInfo::OnEnabled()
{
    allChars.push_back(this);
}

void CharInfo::OnDisabled()
{
    std::erase(allChars, this);
}

CharInfo* CharInfo::getClosestToMe(const predicate& test) const
{
    const Vec3 here = Object().Position();
    CharInfo* closest = nullptr;
    float closestDistance = 0;
    for (CharInfo* other : allChars) {
        if (other == this)
            continue;
        const float distance = Distance(other->Object().Position(), here);
        // Distance is compared first, so test runs only for a candidate that would win.
        if ((!closest || distance < closestDistance) && test(*other)) {
            closest = other;
            closestDistance = distance;
        }
    }
    return closest;
}

} // namespace vorrel::strida
