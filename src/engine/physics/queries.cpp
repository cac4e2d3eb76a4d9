/*
 * Answers casts and overlap queries against the world's colliders. Candidates come from the
 * collider tree by their boxes, are rid of unwanted triggers and sorted by serial. Casts and the
 * overlaps with a sphere, capsule or box then test the exact shapes, while the two OverlapBounds
 * queries stop at the boxes. SyncFor works in queued changes on the asked layers beforehand,
 * except in OverlapBoundsAtLastStep. Ray, sphere and capsule casts share Cast and differ in the
 * probe they give it.
 */
#include "engine/physics/queries.h"

#include "engine/physics/bullet/simulation.h"
#include "engine/scene/world.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

namespace vorrel::physics {
namespace {

/// Stands in for an endless cast, in metres.
constexpr float longestCast = 1e5f;

enum class Hits { Nearest, All };

ColliderTree& CurrentColliders(LayerMask layers)
{
    auto& simulation = World::Get<Simulation>();
    simulation.SyncFor(layers);
    return simulation.colliders;
}

std::vector<ColliderState*> Admitted(std::vector<ColliderState*> colliders, const QueryFilter& filter)
{
    if (filter.triggers == Triggers::Ignore)
        std::erase_if(colliders, [](const ColliderState* collider) { return collider->isTrigger; });
    // Sorting by serial keeps the order of results independent of how the tree happens to be
    // arranged.
    std::ranges::sort(colliders, {}, &ColliderState::serial);
    return colliders;
}

/// Without a probe it casts the ray itself.
std::vector<RaycastHit> Cast(const Ray& ray, const PlacedShape* probe, float maxDistance, const QueryFilter& filter,
                             Hits wanted)
{
    // The distance test is negated so that NaN, which fails every such comparison, is refused too.
    if (Normalized(ray.direction) == Vec3() || !IsFinite(ray.origin + ray.direction) || !(maxDistance > 0.0f))
        return {};
    const btVector3 from = ToBullet(ray.origin);
    const btVector3 direction = ToBullet(ray.direction).normalized();
    // An infinite maxDistance is cut to 100000, so that the arithmetic on lengths stays finite.
    btScalar length = std::min(maxDistance, longestCast);
    // A bare ray keeps a box of no size, so Along gets zero half extents.
    btVector3 low = from, high = from;
    if (probe)
        probe->solid.getAabb(probe->transform, low, high);

    std::vector<RaycastHit> hits;
    const auto& near = CurrentColliders(filter.layers).Along(from, direction, length, (high - low) / 2, filter.layers);
    for (const ColliderState* collider : Admitted(near, filter)) {
        const PlacedShape target = collider->Placed();
        const auto impact =
            probe ? CastShape(*probe, direction, length, target) : CastRay(from, direction, length, target);
        if (!impact)
            continue;
        hits.push_back(
            {collider->owner, FromBullet(impact->point), FromBullet(impact->normal), float(impact->distance)});
        // Later colliders are tested only up to here. With a length of 10 and hits at 8 and then
        // 3, both are kept and the next collider is tried up to 3; the sort below puts 3 first.
        if (wanted == Hits::Nearest)
            length = impact->distance;
    }
    // Stable, so hits at equal distances stay in order of serial.
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

std::vector<RaycastHit> CastSphere(const Ray& ray, float radius, float maxDistance, const QueryFilter& filter,
                                   Hits wanted)
{
    const btSphereShape sphere(radius);
    const PlacedShape probe{sphere, Translation(ToBullet(ray.origin))};
    return Cast(ray, &probe, maxDistance, filter, wanted);
}

std::optional<RaycastHit> First(const std::vector<RaycastHit>& hits)
{
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<Collider*> Overlapping(const PlacedShape& probe, const QueryFilter& filter)
{
    btVector3 low, high;
    probe.solid.getAabb(probe.transform, low, high);
    std::vector<Collider*> found;
    for (const ColliderState* collider :
         Admitted(CurrentColliders(filter.layers).Within(low, high, filter.layers), filter)) {
        // The tree compares boxes only, so a collider near a corner may be a candidate without
        // touching the probe.
        if (Overlap(probe, collider->Placed()))
            found.push_back(&collider->owner);
    }
    return found;
}

btTransform Between(const Vec3& end1, const Vec3& end2)
{
    // Ends (0, 0, 0) and (0, 0, 2) give the middle (0, 0, 1). Local Z runs from end1 to end2,
    // which is why the capsules here are btCapsuleShapeZ.
    return ToBullet(WorldPose{(end1 + end2) * 0.5f, LookRotation(end2 - end1)});
}

} // namespace

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, const QueryFilter& filter)
{
    return First(Cast(ray, nullptr, maxDistance, filter, Hits::Nearest));
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, const QueryFilter& filter)
{
    return Cast(ray, nullptr, maxDistance, filter, Hits::All);
}

std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance, const QueryFilter& filter)
{
    return First(CastSphere(ray, radius, maxDistance, filter, Hits::Nearest));
}

std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance, const QueryFilter& filter)
{
    return CastSphere(ray, radius, maxDistance, filter, Hits::All);
}

namespace {

std::vector<RaycastHit> CastCapsule(const Vec3& end1, const Vec3& end2, float radius, const Vec3& direction,
                                    float maxDistance, const QueryFilter& filter, Hits wanted)
{
    // Bullet's height runs between the centres of the round ends, so end1 and end2 are those
    // centres: 1 apart with radius 0.5 makes 2 from tip to tip.
    const btCapsuleShapeZ capsule(radius, Distance(end1, end2));
    const PlacedShape probe{capsule, Between(end1, end2)};
    return Cast({(end1 + end2) * 0.5f, direction}, &probe, maxDistance, filter, wanted);
}

} // namespace

std::optional<RaycastHit> CapsuleCast(const Vec3& end1, const Vec3& end2, float radius, const Vec3& direction,
                                      float maxDistance, const QueryFilter& filter)
{
    return First(CastCapsule(end1, end2, radius, direction, maxDistance, filter, Hits::Nearest));
}

std::vector<RaycastHit> CapsuleCastAll(const Vec3& end1, const Vec3& end2, float radius, const Vec3& direction,
                                       float maxDistance, const QueryFilter& filter)
{
    return CastCapsule(end1, end2, radius, direction, maxDistance, filter, Hits::All);
}

std::vector<Collider*> OverlapSphere(const Vec3& centre, float radius, const QueryFilter& filter)
{
    const btSphereShape sphere(radius);
    return Overlapping({sphere, Translation(ToBullet(centre))}, filter);
}

std::vector<Collider*> OverlapCapsule(const Vec3& end1, const Vec3& end2, float radius, const QueryFilter& filter)
{
    const btCapsuleShapeZ capsule(radius, Distance(end1, end2));
    return Overlapping({capsule, Between(end1, end2)}, filter);
}

std::vector<Collider*> OverlapBox(const Vec3& centre, const Vec3& size, const Quat& rotation, const QueryFilter& filter)
{
    // Bullet wants half extents, and a negative size counts as its absolute value.
    btBoxShape box(ToBullet(glm::abs(size) * 0.5f));
    // Bullet keeps a box's margin inside its outer size, so this sharpens the edges without
    // shrinking the box.
    box.setMargin(0);
    return Overlapping({box, ToBullet(WorldPose{centre, rotation})}, filter);
}

namespace {

// Exact shapes are not tested, so a sphere whose box meets the given one is found even where the
// sphere itself does not reach it.
std::vector<Collider*> MeetingBoxes(ColliderTree& colliders, const Bounds& box, const QueryFilter& filter)
{
    std::vector<Collider*> found;
    for (const ColliderState* collider :
         Admitted(colliders.Within(ToBullet(box.min), ToBullet(box.max), filter.layers), filter))
        found.push_back(&collider->owner);
    return found;
}

} // namespace

std::vector<Collider*> OverlapBounds(const Bounds& box, const QueryFilter& filter)
{
    return MeetingBoxes(CurrentColliders(filter.layers), box, filter);
}

std::vector<Collider*> OverlapBoundsAtLastStep(const Bounds& box, const QueryFilter& filter)
{
    // Goes to the tree without SyncFor, so colliders still queued are found where they were last
    // placed.
    return MeetingBoxes(World::Get<Simulation>().colliders, box, filter);
}

} // namespace vorrel::physics
