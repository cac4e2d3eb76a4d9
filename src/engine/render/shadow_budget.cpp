/*
 * Ranks shadow casters by size over distance and drops those that the remaining budget cannot pay
 * for.
 */
#include "engine/render/shadow_budget.h"

namespace vorrel {
namespace {

constexpr float nearest = 1.0f; ///< In metres; anything nearer looks as large as at this distance.

float Prominence(const DrawItem& item)
{
    return Length(item.bounds.Size()) / std::max(item.distance, nearest);
}

bool IsLarge(const DrawItem& item)
{
    return Length(item.bounds.Size()) >= ShadowBudget::alwaysCasting;
}

} // namespace

void ShadowBudget::Spend(std::vector<const DrawItem*>& casters, const Cost& cost)
{
    std::ranges::stable_sort(casters, std::ranges::greater{}, [](const DrawItem* item) { return Prominence(*item); });
    std::erase_if(casters, [&](const DrawItem* item) {
        const int triangles = cost(*item);
        const bool isSkinned = item->firstBone >= 0;
        // A dropped caster costs nothing, so a cheaper one further down may still fit: with 5000
        // left, 6000 goes and 3000 stays. Large ones can push `left` below zero, and then only
        // large ones stay.
        if (!IsLarge(*item) && (triangles > left || (isSkinned && triangles > skinnedLeft)))
            return true;
        left -= triangles;
        skinnedLeft -= isSkinned ? triangles : 0;
        return false;
    });
}

} // namespace vorrel
