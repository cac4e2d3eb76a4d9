/*
 * Builds the Bullet solids of box, sphere, capsule and mesh colliders from their fields and a
 * scale. The first three use the scale's absolute value, while a mesh keeps its sign and becomes
 * either a hull or a surface. Scales near zero are held at a least size.
 */
#include "engine/physics/bullet/mesh_shapes.h"
#include "engine/physics/collider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

namespace vorrel {
namespace {

/// A shape that is scaled to nothing keeps this much, in metres, so that it still has an inside and an inertia.
constexpr float leastReach = 0.001f;

} // namespace

physics::Shape BoxCollider::MakeShape(const Vec3& scale, bool) const
{
    auto box = std::make_shared<btBoxShape>(physics::ToBullet(glm::max(glm::abs(size * scale) * 0.5f, leastReach)));
    // Bullet may already have chosen a smaller margin for a thin box, which is then kept.
    box->setMargin(std::min(box->getMargin(), physics::edgeMargin));
    return {box};
}

physics::Shape SphereCollider::MakeShape(const Vec3& scale, bool) const
{
    // A sphere cannot be stretched, so the largest axis counts: radius 0.5 at scale (1, 2, 3)
    // gives 1.5.
    const Vec3 radii = glm::abs(scale) * radius;
    return {std::make_shared<btSphereShape>(std::max({radii.x, radii.y, radii.z, leastReach}))};
}

physics::Shape CapsuleCollider::MakeShape(const Vec3& scale, bool) const
{
    const int length = int(along);
    const Vec3 radii = glm::abs(scale) * radius;
    const float girth = std::max({radii[(length + 1) % 3], radii[(length + 2) % 3], leastReach});
    // Bullet's height leaves out the round ends: height 2 and girth 0.5 give a shaft of 1. At
    // girth 1 or more the shaft is 0, which leaves a sphere.
    const float shaft = std::max(std::abs(height * scale[length]) - 2.0f * girth, 0.0f);
    if (along == Axis::X)
        return {std::make_shared<btCapsuleShapeX>(girth, shaft), {}, tilt};
    if (along == Axis::Z)
        return {std::make_shared<btCapsuleShapeZ>(girth, shaft), {}, tilt};
    return {std::make_shared<btCapsuleShape>(girth, shaft), {}, tilt};
}

physics::Shape MeshCollider::MakeShape(const Vec3& scale, bool mustBeConvex) const
{
    if (!mesh || mesh->TriangleCount() == 0)
        return {};
    // Each axis is treated alone: (0, -2, 1) becomes (0.001, -2, 1).
    const Vec3 solidScale = glm::mix(scale, Vec3(leastReach), glm::lessThan(glm::abs(scale), Vec3(leastReach)));
    return isConvex || mustBeConvex ? physics::HullShape(mesh, solidScale) : physics::SurfaceShape(mesh, solidScale);
}

} // namespace vorrel
