#include "engine/physics/bullet/barrier.h"

namespace vorrel::physics {
namespace {

/// How deep a stopped body is left, in metres, so that the contact is sure to be found.
constexpr btScalar bite = 0.02;

bool Blocks(const ColliderState& collider, const BodyState& body)
{
    if (collider.isTrigger || !collider.Meets(*body.shape.Parts().front().collider))
        return false;
    const BodyState* other = collider.body;
    return !other || other->isKinematic || (body.isContinuous && !(body.figure && body.figure == other->figure));
}

/// From the middle of a part to its surface.
btScalar ReachAlong(const BodyShape::Part& part, const btTransform& bodyTransform, const btVector3& direction)
{
    const PlacedShape placed{*part.shape.solid, bodyTransform * part.place};
    const btScalar outside = part.shape.Extent().length() + bite;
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
    btScalar length = path.length() + part.shape.Extent().length();
    std::optional<Impact> nearest;
    for (const ColliderState* collider : colliders.Along(from, direction, length, Zero(), body.shape.layersMet)) {
        if (!Blocks(*collider, body))
            continue;
        if (const auto impact = CastRay(from, direction, length, collider->Placed())) {
            nearest = impact;
            length = impact->distance;
        }
    }
    if (!nearest)
        return {};
    const btScalar reach = ReachAlong(part, body.rigid.getWorldTransform(), direction);
    const btScalar free = nearest->distance - std::max(reach - bite, reach / 2);
    if (free >= path.length())
        return {};
    return Barrier{nearest->normal, path - direction * std::max(free, btScalar(0)), free <= bite / 2};
}

std::optional<Barrier> FindSkippedBarrier(const BodyState& body, ColliderTree& colliders)
{
    if (body.shape.Parts().empty())
        return {};
    const btVector3 from = MiddleOf(body, body.startTransform);
    const btVector3 extent = body.shape.Parts().front().shape.Extent();
    if (from.distance(MiddleOf(body, body.rigid.getWorldTransform())) < extent[extent.minAxis()] / 2)
        return {};
    return FindBarrier(body, from, colliders);
}

void StopAtBarrier(BodyState& body, ColliderTree& colliders)
{
    const auto barrier = FindSkippedBarrier(body, colliders);
    if (!barrier)
        return;
    body.rigid.translate(-barrier->overshoot);
    if (barrier->wasTouching) { // The contact has had its chance.
        const btVector3 velocity = body.rigid.getLinearVelocity();
        body.rigid.setLinearVelocity(velocity - barrier->normal * std::min(velocity.dot(barrier->normal), btScalar(0)));
    }
}

} // namespace vorrel::physics
