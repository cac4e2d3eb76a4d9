/*
 * Collects placements together with the ground areas they take. `Put`, `PutOnly` and `PutRun`
 * reserve a footprint without checking for room; `PutIfFree`, and `Scatter` through it, place only
 * where the reserved areas allow. So whatever has a fixed spot must go in before whatever may give
 * way.
 */
#include "content/city/layout.h"

#include "content/city/island_ground.h"
#include "engine/math/random_source.h"

namespace vorrel::city {
namespace {

Area Footprint(const Placement& placement)
{
    const Bounds bounds = placement.structure->mesh->bounds.Transformed(
        Compose(placement.place.position, placement.place.Rotation(), Vec3(placement.scale)));
    return {OnMap(bounds.min), OnMap(bounds.max)};
}

Place OnGround(const Vec2& at, float heading)
{
    return {AtHeight(at, GroundHeight(at)), heading};
}

} // namespace

void Layout::Put(const Structure& structure, const Place& place, const Color& tint, float scale)
{
    Reserve(Footprint(placements.emplace_back(Placement{&structure, place, tint, scale})));
}

void Layout::Put(const Structure& structure, const Vec2& at, float heading, const Color& tint)
{
    Put(structure, OnGround(at, heading), tint);
}

void Layout::PutOnly(Structure structure, const Place& place)
{
    // `placements` keeps the address, and a list's elements stay where they are when it grows or
    // the layout is moved.
    Put(ownStructures.emplace_back(std::move(structure)), place);
}

void Layout::PutRun(const Structure& structure, const Vec2& from, const Vec2& to)
{
    // Rounding stretches or squeezes the spacing to fit: 3 m copies over 10 m give 3, with centres
    // 3.33 m apart; over 11 m they give 4, which overlap at 2.75 m.
    const int count = int(std::round(Distance(from, to) / structure.mesh->bounds.Size().x));
    const float heading = Heading(AtHeight(to - from, 0.0f)) - east;
    for (int i = 0; i < count; ++i)
        Put(structure, Lerp(from, to, (float(i) + 0.5f) / float(count)), heading);
}

bool Layout::PutIfFree(const Structure& structure, const Vec2& at, float heading, const Color& tint, float scale)
{
    const Placement placement{&structure, OnGround(at, heading), tint, scale};
    // Crowns and canopies may reach a little over their neighbours.
    const Area needed = Area::Around(at, Footprint(placement).Size() * 0.7f);
    if (std::ranges::any_of(taken, [&](const Area& area) { return area.Overlaps(needed); }))
        return false;
    // This reserves the full footprint, not the 70% tested above: two unturned things 2 m wide
    // need 0.7 + 1 = 1.7 m between centres along an axis.
    Put(structure, placement.place, tint, scale);
    return true;
}

void Layout::Scatter(const Structure& structure, const Area& area, int count)
{
    constexpr int triesForEach = 12;
    // The seed is the call's number within this layout, so a new call ahead of others changes
    // where theirs fall.
    RandomSource random(++scatterings);
    for (int tries = count * triesForEach; tries > 0 && count > 0; --tries) {
        const Vec2 at{random.Range(area.min.x, area.max.x), random.Range(area.min.y, area.max.y)};
        const Color tint{random.Range(0.85f, 1.0f), random.Range(0.92f, 1.0f), random.Range(0.85f, 1.0f)};
        const float heading = random.Range(0.0f, 360.0f);
        count -= PutIfFree(structure, at, heading, tint, random.Range(0.85f, 1.25f));
    }
}

void Layout::Pave(const Block& block, const std::function<void(GroundPainter&)>& decorate)
{
    // Bypasses `Put`, because reserving the block's own footprint would leave `PutIfFree` no room
    // on it.
    placements.push_back({&ownStructures.emplace_back(BlockGround(block, decorate)), {}, {}});
}

} // namespace vorrel::city
