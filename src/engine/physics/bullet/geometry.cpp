/*
 * Answers casts, overlaps, nearest points and outlines for placed shapes. ForEachPiece breaks a
 * mesh into triangles, so that Gap and Advance only deal with one convex piece against another.
 * Gap measures the distance between two of them, and Advance makes a sweep out of repeated gaps.
 * Rays have shorter ways for boxes and for meshes, and take the sweep for other convex solids.
 * Nothing is kept between calls.
 */
#include "engine/physics/bullet/geometry.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btConvexHullComputer.h>

namespace vorrel::physics {
namespace {

// Advance counts a smaller gap as contact, and stops half of this short of the separating plane,
// so that the next Gap still finds the two apart and can give a normal.
constexpr btScalar touchingGap = 1e-4;
constexpr btScalar everywhere = 1e9;
constexpr int mostAdvances = 24;

// The cast is not checked: a target must have passed isConvex() first, and a probe must be convex
// by contract.
const btConvexShape& AsConvex(const btCollisionShape& solid)
{
    return static_cast<const btConvexShape&>(solid);
}

/// Calls `visit` with the target if it is convex, or else with each of its triangles that the probe could touch while
/// it travels, give or take `slack`.
template <class Visit>
void ForEachPiece(const PlacedShape& target, const PlacedShape& probe, const btVector3& travel, btScalar slack,
                  const Visit& visit)
{
    if (target.solid.isConvex()) {
        visit(AsConvex(target.solid));
        return;
    }
    struct Visitor : btTriangleCallback {
        const Visit& visit;
        explicit Visitor(const Visit& function) : visit(function) {}
        void processTriangle(btVector3* corners, int, int) override
        {
            // Lives only for this call, so a visitor may copy from the piece but not keep a
            // reference to it.
            btTriangleShape triangle(corners[0], corners[1], corners[2]);
            triangle.setMargin(0);
            visit(triangle);
        }
    } visitor(visit);

    // The probe's box in the target's space, stretched only towards where it goes: from 0 to 1
    // with a travel of -3 it becomes -3 to 1.
    btVector3 low, high;
    probe.solid.getAabb(target.transform.inverseTimes(probe.transform), low, high);
    const btVector3 localTravel = travel * target.transform.getBasis();
    low.setMin(low + localTravel);
    high.setMax(high + localTravel);
    const btVector3 border(slack, slack, slack);
    static_cast<const btConcaveShape&>(target.solid).processAllTriangles(&visitor, low - border, high + border);
}

/// The nearest point of the piece and how far it is from the probe; nothing when they overlap.
std::optional<Impact> Gap(const PlacedShape& probe, const btConvexShape& piece, const btTransform& pieceTransform)
{
    btGjkEpaSolver2::sResults cores;
    if (!btGjkEpaSolver2::Distance(&AsConvex(probe.solid), probe.transform, &piece, pieceTransform, {1, 0, 0}, cores))
        return {};
    const btVector3 apart = cores.witnesses[0] - cores.witnesses[1];
    // The solver measures between the cores, without their margins. Cores 0.10 apart with margins
    // of 0.04 and 0.01 leave a gap of 0.05. A sphere is all margin around a point, so its radius
    // comes off here as well.
    const btScalar gap = apart.length() - probe.solid.getMargin() - piece.getMargin();
    if (gap <= 0)
        return {};
    const btVector3 normal = apart.normalized();
    return Impact{cores.witnesses[1] + normal * piece.getMargin(), normal, gap};
}

/// Moves the probe up to the plane that separates it from the piece, again and again, until they touch.
std::optional<Impact> Advance(PlacedShape probe, const btVector3& direction, btScalar length,
                              const btConvexShape& piece, const btTransform& pieceTransform)
{
    const btVector3 start = probe.transform.getOrigin();
    std::optional<Impact> impact;
    btScalar travelled = 0;
    for (int advance = 0; advance < mostAdvances; ++advance) {
        const auto gap = Gap(probe, piece, pieceTransform);
        if (!gap)
            break;
        // How much of the gap each unit of travel closes. With a gap of 2 and a closing of 0.5 the
        // plane is reached after 4, so a length of 3 proves a miss, as does moving along the plane
        // or away from it.
        const btScalar closing = -gap->normal.dot(direction);
        if (closing <= 0 || travelled + gap->distance / closing > length)
            return {};
        impact = {gap->point, gap->normal, travelled + gap->distance / closing};
        if (gap->distance < touchingGap)
            break;
        travelled += (gap->distance - touchingGap / 2) / closing;
        probe.transform.setOrigin(start + direction * travelled);
    }
    // Empty if the two overlapped from the start. If they come to overlap later, or the advances
    // run out, the last plane reached stands as the hit.
    return impact;
}

/// Where a ray enters a box, worked out by its faces: most of the city is boxes, and a ray is cast at them many times
/// a step, which the general way by steps of the separating distance does several times more slowly.
std::optional<Impact> CastRayAtBox(const btVector3& from, const btVector3& direction, btScalar length,
                                   const btBoxShape& box, const btTransform& placed)
{
    const btVector3 half = box.getHalfExtentsWithMargin();
    const btVector3 start = placed.invXform(from);
    const btVector3 way = direction * placed.getBasis();
    btScalar enter = -everywhere;
    btScalar leave = everywhere;
    int face = -1;
    // Each axis gives the stretch of the ray between two opposite faces, and the box is where all
    // three stretches meet. From -5 with a way of 1 and a half size of 1, near is 4 and far is 6.
    // The last near to be passed is the face that is hit.
    for (int axis = 0; axis < 3; ++axis) {
        // Parallel to these two faces, where the division below would fail: the ray is either
        // outside them for good or not bounded by them.
        if (way[axis] == 0) {
            if (btFabs(start[axis]) > half[axis])
                return {};
            continue;
        }
        const btScalar near = (-btScalar(way[axis] > 0 ? 1 : -1) * half[axis] - start[axis]) / way[axis];
        const btScalar far = (btScalar(way[axis] > 0 ? 1 : -1) * half[axis] - start[axis]) / way[axis];
        if (near > enter) {
            enter = near;
            face = axis;
        }
        leave = std::min(leave, far);
    }
    // A ray that starts inside, or passes by, or stops short, does not hit.
    if (face < 0 || enter < 0 || enter > leave || enter > length)
        return {};
    btVector3 outward(0, 0, 0);
    outward[face] = way[face] > 0 ? -1 : 1;
    return Impact{from + direction * enter, placed.getBasis() * outward, enter};
}

// Only triangles have a back. Corners (0,0,0), (1,0,0), (0,1,0) face +z, so a sweep towards +z
// passes through, while one towards -z or sideways is tested.
bool FacesAway(const btConvexShape& piece, const btVector3& localDirection)
{
    if (piece.getShapeType() != TRIANGLE_SHAPE_PROXYTYPE)
        return false;
    const btVector3* corners = static_cast<const btTriangleShape&>(piece).m_vertices1;
    return (corners[1] - corners[0]).cross(corners[2] - corners[0]).dot(localDirection) > 0;
}

/// Points on a convex solid, enough to give its outline.
std::vector<Vec3> OutlinePoints(const btConvexShape& convex)
{
    std::vector<Vec3> points;
    if (convex.isPolyhedral()) {
        const auto& polyhedron = static_cast<const btPolyhedralConvexShape&>(convex);
        for (int i = 0; i < polyhedron.getNumVertices(); ++i) {
            btVector3 corner;
            polyhedron.getVertex(i, corner);
            points.push_back(FromBullet(corner));
        }
        return points;
    }
    // Just above and below level rather than at 0, where both rims of an upright capsule would be
    // equally far out and only one would be found.
    for (float pitch : {-90.0f, -45.0f, -1.0f, 1.0f, 45.0f, 90.0f}) {
        for (float yaw = 0.0f; yaw < 360.0f; yaw += 45.0f)
            points.push_back(
                FromBullet(convex.localGetSupportingVertex(ToBullet(Euler(pitch, yaw, 0) * axis::forward))));
    }
    return points;
}

// Cuts each face of the hull into a fan around its first corner, so a face of four corners gives
// two triangles. There must be at least one point.
std::vector<Vec3> HullTriangles(const std::vector<Vec3>& points, const btTransform& transform)
{
    btConvexHullComputer hull;
    hull.compute(&points[0].x, sizeof(Vec3), int(points.size()), 0, 0);
    std::vector<Vec3> corners;
    for (int face = 0; face < hull.faces.size(); ++face) {
        const auto* first = &hull.edges[hull.faces[face]];
        const int hub = first->getSourceVertex();
        for (auto* edge = first->getNextEdgeOfFace(); edge->getTargetVertex() != hub;
             edge = edge->getNextEdgeOfFace()) {
            // The hull numbers its corners in its own way; the index leads back to the point that
            // was given.
            for (int vertex : {hub, edge->getSourceVertex(), edge->getTargetVertex()})
                corners.push_back(
                    FromBullet(transform * btVector3(ToBullet(points[hull.original_vertex_index[vertex]]))));
        }
    }
    return corners;
}

} // namespace

std::optional<Impact> CastRay(const btVector3& from, const btVector3& direction, btScalar length,
                              const PlacedShape& target)
{
    // Must come before the test for convex solids, which a box would pass too.
    if (target.solid.getShapeType() == BOX_SHAPE_PROXYTYPE)
        return CastRayAtBox(from, direction, length, static_cast<const btBoxShape&>(target.solid), target.transform);
    if (target.solid.isConvex()) {
        const btSphereShape point(0);
        return Advance({point, Translation(from)}, direction, length, AsConvex(target.solid), target.transform);
    }
    // In the space of the unscaled mesh, whose tree can follow a ray.
    const auto& surface = static_cast<const btScaledBvhTriangleMeshShape&>(target.solid);
    const btVector3 scale = surface.getLocalScaling();
    const btVector3 start = target.transform.invXform(from) / scale;
    const btVector3 end = target.transform.invXform(from + direction * length) / scale;
    btCollisionWorld::ClosestRayResultCallback result(start, end);
    result.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    btCollisionObject holder;
    // With both transforms left at identity, what the result calls world space is the space of the
    // unscaled mesh.
    btCollisionWorld::rayTestSingle(Translation(start), Translation(end), &holder, surface.getChildShape(),
                                    btTransform::getIdentity(), result);
    if (!result.hasHit())
        return {};
    // Scaling changes lengths but not fractions: a hit at 0.25 of a ray of length 8 is 2 away in
    // the world as well.
    const btScalar distance = length * result.m_closestHitFraction;
    // Normals are divided by the scale, not multiplied. With a scale of (2,1,1), a slope facing
    // (1,1,0) becomes flatter and faces (0.5,1,0) before it is made unit length.
    const btVector3 normal = target.transform.getBasis() * (result.m_hitNormalWorld / scale).normalized();
    return Impact{from + direction * distance, normal, distance};
}

std::optional<Impact> CastShape(const PlacedShape& probe, const btVector3& direction, btScalar length,
                                const PlacedShape& target)
{
    const btVector3 localDirection = direction * target.transform.getBasis();
    std::optional<Impact> nearest;
    ForEachPiece(target, probe, direction * length, 0, [&](const btConvexShape& piece) {
        if (FacesAway(piece, localDirection))
            return;
        // A hit shortens the search for the pieces after it: once one is found at 3, the others
        // are swept no further than 3, so any later impact is at least as near.
        if (const auto impact =
                Advance(probe, direction, nearest ? nearest->distance : length, piece, target.transform))
            nearest = impact;
    });
    return nearest;
}

bool Overlap(const PlacedShape& probe, const PlacedShape& target)
{
    // Once this is true, the triangles that are still to come skip the costly Gap. Mere contact,
    // with a gap of 0, counts as overlap.
    bool overlaps = false;
    ForEachPiece(target, probe, Zero(), 0,
                 [&](const btConvexShape& piece) { overlaps = overlaps || !Gap(probe, piece, target.transform); });
    return overlaps;
}

btVector3 ClosestPoint(const btVector3& point, const PlacedShape& target)
{
    const btSphereShape dot(0);
    const PlacedShape probe{dot, Translation(point)};
    Impact nearest{point, Zero(), everywhere};
    ForEachPiece(target, probe, Zero(), everywhere, [&](const btConvexShape& piece) {
        // No gap means that the point is in the solid, and then it is its own closest point, at
        // distance 0.
        const Impact gap = Gap(probe, piece, target.transform).value_or(Impact{point, Zero(), 0});
        if (gap.distance < nearest.distance)
            nearest = gap;
    });
    return nearest.point;
}

std::vector<Vec3> Triangles(const PlacedShape& shape)
{
    if (shape.solid.isConvex())
        return HullTriangles(OutlinePoints(AsConvex(shape.solid)), shape.transform);
    std::vector<Vec3> corners;
    // The mesh is its own probe, so the box covers all of its triangles, and the slack keeps those
    // that lie right on its border.
    ForEachPiece(shape, shape, Zero(), edgeMargin, [&](const btConvexShape& piece) {
        for (const btVector3& corner : static_cast<const btTriangleShape&>(piece).m_vertices1)
            corners.push_back(FromBullet(shape.transform * corner));
    });
    return corners;
}

} // namespace vorrel::physics
