/*
 * Turns a body's solid colliders into one Bullet shape and a mass frame. Build collects and sorts
 * the parts, Balance then moves their places from the object's frame into the mass frame, and a
 * compound is made if one shape cannot serve alone. Follow later shifts single parts without
 * balancing again, so centre of mass and inertia stay as Build left them.
 */
#include "engine/physics/bullet/body_shape.h"

#include "engine/physics/collision_matrix.h"

namespace vorrel::physics {
namespace {

btScalar Bulk(const BodyShape::Part& part)
{
    const btVector3 extent = part.shape.Extent();
    return std::max(extent.x() * extent.y() * extent.z(), SIMD_EPSILON);
}

btTransform PlaceOn(const SceneObject& object, const ColliderState& collider)
{
    return ToBullet(PoseOf(object)).inverseTimes(collider.transform);
}

/// The difference of two world poses is only as exact as they are.
bool IsSamePlace(const btTransform& a, const btTransform& b)
{
    // Squared, so about a millimetre. Two rows of a rotation settle the third.
    constexpr btScalar squaredTolerance = 1e-6;
    return a.getOrigin().distance2(b.getOrigin()) + a.getBasis()[0].distance2(b.getBasis()[0]) +
               a.getBasis()[1].distance2(b.getBasis()[1]) <
           squaredTolerance;
}

/// About the axes of the mass frame, for one kilogram.
btVector3 Inertia(const BodyShape::Part& part)
{
    if (!part.shape.Convex())
        return {1, 1, 1};
    btVector3 own;
    part.shape.solid->calculateLocalInertia(1, own);
    const btMatrix3x3& axes = part.place.getBasis();
    const btVector3& arm = part.place.getOrigin();
    btVector3 inertia = Zero();
    // Turns the part's own inertia into the mass frame and adds the parallel axis term: an arm of
    // (2, 0, 0) adds 0 about X and 4 about Y and Z.
    for (int i = 0; i < 3; ++i)
        inertia[i] = (axes[i] * axes[i]).dot(own) + arm.length2() - arm[i] * arm[i];
    return inertia;
}

} // namespace

void BodyShape::Build(const SceneObject& object, const std::vector<ColliderState*>& colliders,
                      const std::optional<Vec3>& centreOfMass)
{
    // The compound points at shapes that the parts hold, so it goes first. What Solid returned
    // earlier is no longer valid after this, and the rigid body needs the new shape.
    compound.reset();
    parts.clear();
    layers = layersMet = {};
    for (const ColliderState* collider : colliders) {
        if (!collider->IsSolid())
            continue;
        parts.push_back({collider, collider->shape, PlaceOn(object, *collider)});
        layers = layers | collider->layer;
        layersMet = layersMet | LayersMeeting(collider->layer);
    }
    std::ranges::stable_sort(parts, std::greater(), Bulk);
    // After sorting, because Balance takes its axes from the largest part. Poses carry no scale,
    // so the given centre is scaled here.
    Balance(centreOfMass ? std::optional(ToBullet(*centreOfMass * object.WorldScale())) : std::nullopt);

    // A lone part is its own mass frame, so its shape serves directly. On a child object it still
    // gets a compound, which lets Follow move it.
    if (parts.empty() || (parts.size() == 1 && !centreOfMass && &parts[0].collider->owner.Object() == &object))
        return;
    compound = std::make_unique<btCompoundShape>(false, int(parts.size()));
    // Children keep the order of `parts`; Follow uses the same index for both.
    for (const Part& part : parts)
        compound->addChildShape(part.place, part.shape.solid.get());
}

void BodyShape::Balance(const std::optional<btVector3>& centreOfMass)
{
    btScalar bulk = 0;
    for (const Part& part : parts)
        bulk += Bulk(part);
    // Weighted by bulk: parts of 3 and 1 at x = 0 and x = 4 balance at x = 1.
    btVector3 middle = Zero();
    for (const Part& part : parts)
        middle += part.place.getOrigin() * (Bulk(part) / bulk);
    massFrame = Translation(centreOfMass.value_or(middle));
    if (parts.empty())
        return;

    massFrame.setBasis(parts[0].place.getBasis());
    inertiaPerKilogram = Zero();
    for (Part& part : parts) {
        // Inertia reads the place in the mass frame, so this comes first.
        part.place = massFrame.inverseTimes(part.place);
        inertiaPerKilogram += Inertia(part) * (Bulk(part) / bulk);
    }
}

bool BodyShape::Follow(const ColliderState& collider, const SceneObject& object)
{
    const auto part = std::ranges::find(parts, &collider, &Part::collider);
    if (part == parts.end() || &collider.owner.Object() == &object || !compound)
        return false;
    const btTransform place = massFrame.inverseTimes(PlaceOn(object, collider));
    if (IsSamePlace(place, part->place))
        return false;
    part->place = place;
    compound->updateChildTransform(int(part - parts.begin()), place);
    return true;
}

btCollisionShape& BodyShape::Solid()
{
    if (compound)
        return *compound;
    return parts.empty() ? empty : *parts[0].shape.solid;
}

bool BodyShape::Holds(const ColliderState& collider) const
{
    return std::ranges::find(parts, &collider, &Part::collider) != parts.end();
}

} // namespace vorrel::physics
