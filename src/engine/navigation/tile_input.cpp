/*
 * Collects the scenery, area markings and links in and around one tile into a TileInput, and
 * reduces it to hashes. Colliders come from a physics query, pass one shared filter and are put in
 * a fixed order, because both hashes depend on order. A caller can compare the cheap Fingerprint
 * of the nearby colliders first and run GatherTile, which copies every triangle in reach, only
 * when that has changed.
 */
#include "engine/navigation/tile_input.h"

#include "engine/base/byte_hash.h"
#include "engine/navigation/nav_mesh_link.h"
#include "engine/navigation/tile_baker.h"
#include "engine/physics/queries.h"
#include "engine/scene/find.h"

namespace vorrel::navigation {
namespace {

constexpr LayerMask shapingLayers = Layer::Ground | Layer::Default | Layer::Scenery;
constexpr float uprightCosine = 0.999f;

/// Seconds that a collider without a body must stand still before it shapes the mesh. A car in traffic, which waits
/// at crossings, would otherwise leave holes in the streets behind it, and its tiles would be baked again and again.
constexpr float stillnessOfScenery = 5.0f;

// Grows the bounds sideways only, by 5 cells of 0.3 on each side, so a tile 28.8 wide reaches over
// 31.8. The height stays as it is.
Bounds WithBorder(const Bounds& bounds)
{
    const Vec3 border(tileBorder, 0.0f, tileBorder);
    return {bounds.min - border, bounds.max + border};
}

// Triangles are kept whole, not clipped, when their box touches the reach, so corners may lie
// outside it. The corners must come in threes, or the step of three would run past the end.
void AddTriangles(const Collider& collider, const Bounds& reach, std::vector<Vec3>& corners)
{
    const std::vector<Vec3> all = collider.WorldTriangles();
    for (auto first = all.begin(); first != all.end(); first += 3) {
        Bounds triangle;
        std::for_each(first, first + 3, [&](const Vec3& corner) { triangle.Include(corner); });
        if (triangle.Intersects(reach))
            corners.insert(corners.end(), first, first + 3);
    }
}

void AddSolid(const BoxCollider& box, std::vector<TileInput::Solid>& solids)
{
    // 0.999 allows a tilt of about 2.5 degrees. A box that leans further adds its faces but no
    // solid.
    if (box.Object().Up().y < uprightCosine)
        return;
    // The signs pick a corner of the footprint at the height of the centre: with a size of 4, x =
    // -1 gives -2 from the centre. The vertical extent comes from the world bounds instead.
    const auto corner = [&](float x, float z) {
        return box.Object().TransformPoint(box.centre + box.size * Vec3(x, 0.0f, z) * 0.5f);
    };
    const Bounds bounds = box.WorldBounds();
    solids.push_back({{corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)}, bounds.min.y, bounds.max.y});
}

} // namespace

// Each field is mixed in as raw bytes. A new field of TileInput has to be added here, or inputs
// that differ only in it would share a hash.
std::size_t TileInput::Hash() const
{
    std::size_t hash = 0;
    MixBytes<glm::ivec2>(hash, {&cell, 1});
    MixBytes<Bounds>(hash, {&bounds, 1});
    MixBytes<Vec3>(hash, ground);
    MixBytes<Vec3>(hash, obstacles);
    MixBytes<Solid>(hash, solids);
    MixBytes<Marking>(hash, markings);
    MixBytes<Vec3>(hash, links);
    return hash;
}

namespace {

std::vector<Collider*> Shaping(std::vector<Collider*> colliders)
{
    std::erase_if(colliders, [](const Collider* collider) {
        return collider->Body() != nullptr || collider->HasMovedWithin(stillnessOfScenery);
    });
    // Without a fixed order the same scenery could hash differently from one query to the next.
    // Colliders on one object share an id and keep the order in which they were found.
    std::ranges::stable_sort(colliders, {}, [](const Collider* collider) { return collider->Object().Id(); });
    return colliders;
}

} // namespace

std::vector<Collider*> CollidersOfTile(const Bounds& bounds)
{
    const Bounds reach = WithBorder(bounds);
    return Shaping(physics::OverlapBox(reach.Centre(), reach.Size(), {}, {shapingLayers}));
}

std::vector<Collider*> CollidersNearTile(const Bounds& bounds)
{
    return Shaping(physics::OverlapBounds(WithBorder(bounds), {shapingLayers}));
}

// Only the world matrices count, in list order. An empty list gives 0, which still differs from a
// fingerprint that was never set.
std::size_t Fingerprint(const std::vector<Collider*>& colliders)
{
    std::size_t hash = 0;
    for (const Collider* collider : colliders)
        MixBytes<Mat4>(hash, {&collider->Object().WorldMatrix(), 1});
    return hash;
}

TileInput GatherTile(glm::ivec2 cell, const Bounds& bounds, const std::vector<Collider*>& colliders)
{
    TileInput input{cell, bounds};
    const Bounds reach = WithBorder(bounds);
    for (const Collider* collider : colliders) {
        const bool isGround = collider->Object().GetLayer() == Layer::Ground;
        AddTriangles(*collider, reach, isGround ? input.ground : input.obstacles);
        if (const auto* box = dynamic_cast<const BoxCollider*>(collider))
            AddSolid(*box, input.solids);
    }
    for (const NavAreaVolume* volume : FindAll<NavAreaVolume>()) {
        if (volume->WorldBounds().Intersects(reach))
            input.markings.push_back({volume->WorldBounds(), volume->area});
    }
    // One end within reach is enough, so a link between two tiles goes into the input of both.
    for (const NavMeshLink* link : FindAll<NavMeshLink>()) {
        if (reach.Contains(link->WorldStart()) || reach.Contains(link->WorldEnd()))
            input.links.insert(input.links.end(), {link->WorldStart(), link->WorldEnd()});
    }
    return input;
}

} // namespace vorrel::navigation
