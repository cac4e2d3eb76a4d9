/*
 * Casts a ray along the path of a body's middle and works out how far the body has gone past the
 * nearest thing that blocks it. FindSkippedBarrier takes the path from startTransform, which must
 * hold the pose from before the solve, and leaves short paths to the contacts. StopAt then moves
 * only the rigid body; pose.current follows when FinishStep reads it back.
 */
#include "engine/physics/bullet/barrier.h"

namespace vorrel::physics {
namespace {

/// How deep a stopped body is left, in metres, so that the contact is sure to be found.
constexpr btScalar bite = 0.02;

constexpr btScalar negligiblePath = 0.003;

// Needs a body with at least one part. Another dynamic body blocks only a continuous one, and
// never a limb of the same figure.
bool Blocks(const ColliderState& collider, const BodyState& body)
{
    if (collider.isTrigger || !collider.Meets(*body.shape.Parts().front().collider))
        return false;
    const BodyState* other = collider.body;
    return !other || other->isKinematic || (body.isContinuous && !(body.figure && body.figure == other->figure));
}

/// Half of it, where it is least.
btScalar Thickness(const BodyShape::Part& part)
{
    const btVector3 extent = part.shape.Extent();
    return extent[extent.minAxis()];
}

/// From the middle of a part to its surface.
btScalar ReachAlong(const BodyShape::Part& part, const btTransform& bodyTransform, const btVector3& direction)
{
    const PlacedShape placed{*part.shape.solid, bodyTransform * part.place};
    const btScalar outside = part.shape.Extent().length() + bite;
    // The ray comes back from outside the part towards its middle. For a sphere of radius 0.5 it
    // starts at 0.886 and hits after 0.386, which gives a reach of 0.5.
    const auto surface = CastRay(placed.transform.getOrigin() + direction * outside, -direction, outside, placed);
    return surface ? outside - surface->distance : 0;
}

} // namespace

btVector3 MiddleOf(const BodyState& body, const btTransform& transform)
{
    return body.shape.Parts().empty() ? transform.getOrigin()
                                      : transform * body.shape.Parts().front().place.getOrigin();
}

std::optional<Barrier> FindBarrier(const BodyState& body, const btVector3& from, ColliderTree& colliders)
{
    const btVector3 path = MiddleOf(body, body.rigid.getWorldTransform()) - from;
    if (body.shape.Parts().empty() || path.fuzzyZero())
        return {};
    const BodyShape::Part& part = body.shape.Parts().front();
    const btVector3 direction = path.normalized();
    // The front of the part is ahead of its middle, so the ray must look beyond the end of the
    // path.
    btScalar length = path.length() + part.shape.Extent().length();
    std::optional<Impact> nearest;
    for (const ColliderState* collider : colliders.Along(from, direction, length, Zero(), body.shape.layersMet)) {
        if (!Blocks(*collider, body))
            continue;
        if (const auto impact = CastRay(from, direction, length, collider->Placed())) {
            nearest = impact;
            // From here on, only something nearer can replace this hit.
            length = impact->distance;
        }
    }
    if (!nearest)
        return {};
    const btScalar reach = ReachAlong(part, body.rigid.getWorldTransform(), direction);
    // How far the middle may go. With a wall at 2 and a reach of 0.5 that is 1.52, so a path of
    // 1.8 overshoots by 0.28. Below a reach of 0.04, half the reach is used, or the bite would
    // take up most of the part.
    const btScalar free = nearest->distance - std::max(reach - bite, reach / 2);
    if (free >= path.length())
        return {};
    const btVector3& normal = nearest->normal;
    // `free` is negative if the path began too deep; the body is then taken back to its start, no
    // further.
    const btVector3 overshoot = path - direction * std::max(free, btScalar(0));
    // A grazing path would leave the middle on the very surface.
    const btScalar height = normal.dot(from + path - nearest->point);
    const btScalar depth = std::max(-normal.dot(overshoot), Thickness(part) - bite - height);
    return Barrier{normal, overshoot, normal * depth, free <= bite / 2};
}

std::optional<Barrier> FindSkippedBarrier(const BodyState& body, ColliderTree& colliders)
{
    if (body.shape.Parts().empty())
        return {};
    const btVector3 from = MiddleOf(body, body.startTransform);
    // Joints can drag a limb through the ground little by little.
    const btScalar safePath = body.figure ? negligiblePath : Thickness(body.shape.Parts().front()) / 2;
    if (from.distance(MiddleOf(body, body.rigid.getWorldTransform())) < safePath)
        return {};
    return FindBarrier(body, from, colliders);
}

void StopAt(BodyState& body, const Barrier& barrier)
{
    body.rigid.translate(-barrier.overshoot);
    if (barrier.wasTouching) { // The contact has had its chance.
        const btVector3 velocity = body.rigid.getLinearVelocity();
        // Only the speed into the surface goes; sliding along it and leaving it stay.
        body.rigid.setLinearVelocity(velocity - barrier.normal * std::min(velocity.dot(barrier.normal), btScalar(0)));
    }
}

void StopAtBarrier(BodyState& body, ColliderTree& colliders)
{
    if (const auto barrier = FindSkippedBarrier(body, colliders))
        StopAt(body, *barrier);
}

} // namespace vorrel::physics
