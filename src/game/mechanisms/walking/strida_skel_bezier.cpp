/*
 * Lays a row of points with orientations along a smooth curve from the own object to the target,
 * then puts children, a tube mesh or template copies on them. In each tick the base class runs
 * first, the curve is refilled into the parallel lists poss and rots, and the subclass then reads
 * those lists. List sizes and triangle indices are set up in updateData, which a raised
 * needsUpdate asks for; a tick otherwise only refills values. Point 0 lies at the own object and
 * the last point at the target.
 */
#include "game/mechanisms/walking/strida_skel_bezier.h"

#include "engine/render/mesh_renderer.h"
#include "game/mechanisms/walking/extension_methods.h"
#include "game/mechanisms/walking/mutil.h"

#include <cmath>
#include <numbers>

namespace vorrel::strida {
namespace {

using EM = ExtensionMethods;

constexpr int bezierOrder = 1;

/// Each vertex's normal as the mean of the faces around it, weighted by their areas.
void RecomputeNormals(Mesh& mesh)
{
    for (Vertex& vertex : mesh.vertices)
        vertex.normal = {};
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        Vertex& a = mesh.vertices[mesh.indices[i]];
        Vertex& b = mesh.vertices[mesh.indices[i + 1]];
        Vertex& c = mesh.vertices[mesh.indices[i + 2]];
        // The cross product is left unnormalised because its length is twice the triangle's area,
        // which gives the weighting: legs of 2 and 3 at a right angle add a vector of length 6.
        const Vec3 face = Cross(b.position - a.position, c.position - a.position);
        for (Vertex* corner : {&a, &b, &c})
            corner->normal += face;
    }
    for (Vertex& vertex : mesh.vertices)
        vertex.normal = Normalized(vertex.normal);
}

} // namespace

StridaSkelBezier::StridaSkelBezier()
{
    // The subclasses declare no constructor, so they run in this order too.
    executionOrder = bezierOrder;
}

void StridaSkelBezier::updateData()
{
    StridaSkelBase::updateData();
    MUtil::madeCount(poss, stepsCount + 2);
    MUtil::madeCount(rots, stepsCount + 2);
}

void StridaSkelBezier::tick(float dt)
{
    // Runs before the curve is filled, so that the curve ends at this tick's targetPos and
    // targetRot.
    StridaSkelBase::tick(dt);
    const SceneObject& own = Object();
    fillOrigins(own.Position(), radius1, own.Rotation(), targetPos, radius2, targetRot, poss, rots);
}

void StridaSkelBezier::fillOrigins(const Vec3& xA1, float ar, const Quat& fromRot, const Vec3& xB1, float br,
                                   const Quat& toRot, std::vector<Vec3>& points, std::vector<Quat>& orientations) const
{
    const int n = int(points.size());
    // One point would make the division by n - 1 below a division by zero, and a shorter
    // orientation list would be overrun.
    if (n < 2 || int(orientations.size()) < n)
        return;
    const Vec3 hA = fromRot * Vec3(ar, 0, 0);
    const Vec3 hB = toRot * Vec3(-br, 0, 0);
    const Vec3 f = fromRot * Vec3(0, 0, 1);
    points[0] = xA1;
    Quat qA;
    Quat qB;
    if (simpleOrientation) {
        orientations[0] = MUtil::qToAxesXZ(hA, f);
    } else {
        // qA and qB hold how far each end's real rotation differs from the frame that the curve
        // alone would give it. The loop blends from one to the other, which spreads the twist of
        // the ends along the curve.
        qA = EM::rotSub(fromRot, MUtil::qToAxesXZ(hA, f));
        qB = EM::rotSub(toRot, MUtil::qToAxesXZ(-hB, f));
        orientations[0] = fromRot;
    }
    for (int i = 1; i < n; ++i) {
        const float t = float(i) / float(n - 1);
        // A quadratic curve whose middle control point m itself slides from the tip of the start
        // handle to the tip of the end handle. The curve therefore leaves along hA and arrives
        // along -hB. With ends at x = 0 and x = 4 and handles of 1, t = 0.5 gives m = 2, a = 1, b
        // = 3 and p = 2.
        const Vec3 m = EM::mix(xA1 + hA, xB1 + hB, t);
        const Vec3 a = EM::mix(xA1, m, t);
        const Vec3 b = EM::mix(m, xB1, t);
        const Vec3 p = EM::mix(a, b, t);
        points[std::size_t(i)] = p;
        // X follows the chord from the previous point, so points must be filled in rising order.
        orientations[std::size_t(i)] = MUtil::qToAxesXZ(p - points[std::size_t(i - 1)], f);
        if (!simpleOrientation)
            orientations[std::size_t(i)] = orientations[std::size_t(i)] * EM::nlerp(qA, qB, t);
    }
    // The last chord only approximates the direction at the end, so the target's exact rotation
    // replaces it.
    if (!simpleOrientation)
        orientations[std::size_t(n - 1)] = toRot;
}

void StridaSkelBezierBones::updateData()
{
    StridaSkelBezier::updateData();
    const int children = int(Object().Children().size());
    MUtil::madeCount(bonesDeltaPos, children);
    MUtil::madeCount(bonesDeltaRot, children);
    MUtil::madeCount(stepNumbers, children);
}

void StridaSkelBezierBones::tick(float dt)
{
    // Compared before the base tick, so that the rebuild can happen before useDeltas reads the
    // lists. Deltas belong to a child's index, and a reorder that keeps the count does not trigger
    // a rebuild.
    if (Object().Children().size() != bonesDeltaPos.size()) {
        MUtil::logEvent(&Object(), "OnTransformChildrenChanged");
        needsUpdate = true;
    }
    StridaSkelBezier::tick(dt);
    useDeltas();
}

void StridaSkelBezierBones::useDeltas()
{
    const std::vector<SceneObject*>& children = Object().Children();
    for (std::size_t i = 0; i < bonesDeltaPos.size() && i < children.size(); ++i) {
        // A negative step number turns into a huge unsigned one, so this one test skips both kinds
        // of bad index.
        const std::size_t k = std::size_t(stepNumbers[i]);
        if (k >= poss.size())
            continue;
        children[i]->SetRotation(rots[k] * bonesDeltaRot[i]);
        // Undoes the capture in updateDeltas. A child captured at offset (0, 1, 0) from its point
        // ends up at offset (0, 0, 1) once the point's Y axis has turned to Z.
        children[i]->SetPosition(poss[k] + rots[k] * bonesDeltaPos[i]);
    }
}

void StridaSkelBezierBones::updateDeltas()
{
    checkNeeds();
    const std::vector<SceneObject*>& children = Object().Children();
    for (std::size_t i = 0; i < children.size() && i < stepNumbers.size(); ++i) {
        const Vec3 at = children[i]->Position();
        int nearest = 0;
        for (int k = 1; k < int(poss.size()); ++k) {
            // The strict comparison keeps the lower index when two points are equally near.
            if (Distance(poss[std::size_t(k)], at) < Distance(poss[std::size_t(nearest)], at))
                nearest = k;
        }
        stepNumbers[i] = nearest;
    }
    for (std::size_t i = 0; i < bonesDeltaPos.size() && i < children.size(); ++i) {
        const std::size_t k = std::size_t(stepNumbers[i]);
        if (k >= poss.size())
            continue;
        // The conjugate equals the inverse only for unit quaternions, so the curve's orientations
        // must stay normalised.
        const Quat inverse = EM::conjug(rots[k]);
        bonesDeltaRot[i] = inverse * children[i]->Rotation();
        bonesDeltaPos[i] = inverse * (children[i]->Position() - poss[k]);
    }
}

void StridaSkelBezierMesh::updateData()
{
    StridaSkelBezier::updateData();
    mf = Object().Get<MeshRenderer>();
    mesh = std::make_shared<Mesh>();
    if (mf)
        mf->mesh = mesh;
    // At least one vertex per ring, since r is the divisor of the wrap-around below.
    const int r = std::max(radiusSteps, 1);
    const int n = int(poss.size());
    const int capVertices = r + 1;
    // Rings come first, then the start cap, then the finish cap; tick must write vertices in that
    // order. Each cap has a centre and its own copy of the ring, so recomputed normals do not
    // blend across the rim. With r = 5 and n = 12 there are 60 vertices and 110 triangles, or 72
    // and 120 with both caps.
    const int vertexCount = r * n + (startCap ? capVertices : 0) + (finishCap ? capVertices : 0);
    trianglesCount = 2 * r * (n - 1) + (startCap ? r : 0) + (finishCap ? r : 0);
    vertices.assign(std::size_t(vertexCount), {});
    normals.assign(std::size_t(vertexCount), {});
    uv.assign(std::size_t(vertexCount), {});
    tri.clear();
    tri.reserve(std::size_t(trianglesCount) * 3);
    const auto add = [this](int a, int b, int c) {
        for (int index : {a, b, c})
            tri.push_back(std::uint32_t(index));
    };
    for (int i = 0; i + 1 < n; ++i) {
        for (int j = 0; j < r; ++j) {
            const int next = (j + 1) % r;
            // Two triangles per quad, wound so that their cross products point out of the tube.
            // The finish cap winds opposite to the start cap for the same reason, as the two face
            // opposite ways.
            add(i * r + j, (i + 1) * r + j, i * r + next);
            add((i + 1) * r + j, (i + 1) * r + next, i * r + next);
        }
    }
    int centre = r * n;
    if (startCap) {
        for (int j = 0; j < r; ++j)
            add(centre, centre + 1 + j, centre + 1 + (j + 1) % r);
        centre += capVertices;
    }
    if (finishCap) {
        for (int j = 0; j < r; ++j)
            add(centre, centre + 1 + (j + 1) % r, centre + 1 + j);
    }
}

void StridaSkelBezierMesh::tick(float dt)
{
    StridaSkelBezier::tick(dt);
    const int r = std::max(radiusSteps, 1);
    const int n = int(poss.size());
    if (n < 2 || int(vertices.size()) < r * n)
        return;
    int cur = 0;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < r; ++j)
            cur = fillForStep(j, i, cur);
    }
    // The cap centres are points of the own object's space, as every vertex is.
    if (startCap) {
        // The curve starts at the own object's position, which is the origin of its own space.
        vertices[std::size_t(cur)] = {0, 0, 0};
        normals[std::size_t(cur)] = {-1, 0, 0};
        uv[std::size_t(cur)] = {0, 0};
        ++cur;
        for (int j = 0; j < r; ++j)
            cur = fillForStep(j, 0, cur);
    }
    if (finishCap) {
        const SceneObject& own = Object();
        vertices[std::size_t(cur)] = own.InverseTransformPoint(poss[std::size_t(n - 1)]);
        // The last point's X axis runs out of the tube's end; the conjugate takes it from the
        // world into the own object's space.
        normals[std::size_t(cur)] = EM::conjug(own.Rotation()) * (rots[std::size_t(n - 1)] * Vec3(1, 0, 0));
        uv[std::size_t(cur)] = {1, 0};
        ++cur;
        for (int j = 0; j < r; ++j)
            cur = fillForStep(j, n - 1, cur);
    }
    upload();
}

int StridaSkelBezierMesh::fillForStep(int rIndex, int stepIndex, int curVertex)
{
    const int r = std::max(radiusSteps, 1);
    const int n = int(poss.size());
    // The ring lies in the point's YZ plane, across the curve, starting at Z and turning towards
    // Y. With r = 5, place 1 is at 72 degrees.
    const float angle = float(rIndex) * 2 * std::numbers::pi_v<float> / float(r);
    const Vec3 v = rots[std::size_t(stepIndex)] * Vec3(0, std::sin(angle), std::cos(angle));
    const SceneObject& own = Object();
    const std::size_t at = std::size_t(curVertex);
    // The curve is worked out in the world; the mesh is drawn in the own object's space.
    if (!engineNormalCalculation)
        normals[at] = EM::conjug(own.Rotation()) * v;
    vertices[at] = own.InverseTransformPoint(poss[std::size_t(stepIndex)] + displacement(v, stepIndex, rIndex));
    uv[at] = {float(stepIndex) / float(std::max(n - 1, 1)), float(rIndex) / float(r)};
    return curVertex + 1;
}

Vec3 StridaSkelBezierMesh::displacement(const Vec3& normal, int iU, int) const
{
    const int n = int(poss.size());
    // Tapers linearly by ring: from 0.5 to 0 over 11 rings, ring 5 gets 0.25.
    const float r = useDifferentFinishRadius
                        ? EM::mix(Vec3(radius), Vec3(finishRadius), float(iU) / float(std::max(n - 1, 1))).x
                        : radius;
    return normal * r;
}

void StridaSkelBezierMesh::upload()
{
    if (!mesh)
        return;
    mesh->vertices.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i)
        mesh->vertices[i] = {.position = vertices[i], .normal = normals[i], .color = color, .uv = uv[i]};
    // The indices must be in place before RecomputeNormals, which walks them and overwrites the
    // normals copied above.
    mesh->indices = tri;
    if (engineNormalCalculation)
        RecomputeNormals(*mesh);
    mesh->Commit();
}

void StridaSkelBezierTemplate::updateData()
{
    StridaSkelBezier::updateData();
    rotDispQ = Euler(rotDisp);
    // Loops over a copy because detaching a child changes the list being walked. Every child goes,
    // including those not made from the template, so that child i is again the copy for point i.
    for (SceneObject* child : std::vector<SceneObject*>(Object().Children())) {
        child->SetParent(nullptr);
        child->DestroyLater();
    }
    if (!templateObject)
        return;
    for (std::size_t i = 0; i < poss.size(); ++i)
        Instantiate(templateObject, {.parent = &Object()});
}

void StridaSkelBezierTemplate::tick(float dt)
{
    StridaSkelBezier::tick(dt);
    const std::vector<SceneObject*>& children = Object().Children();
    for (std::size_t i = 0; i < poss.size() && i < children.size(); ++i) {
        const Quat r = rotDispQ * rots[i];
        // posChange gets the already turned frame r, so posDisp turns along with rotDisp.
        // Overrides can vary each copy by its index.
        children[i]->SetPose(posChange(poss[i], r, int(i)), rotChange(r, int(i)));
        children[i]->SetLocalScale(scaleChange(int(i)));
    }
}

Vec3 StridaSkelBezierTemplate::posChange(const Vec3& basisPos, const Quat& basisRot, int) const
{
    return basisPos + basisRot * posDisp;
}

Quat StridaSkelBezierTemplate::rotChange(const Quat& rot, int) const
{
    return rot;
}

Vec3 StridaSkelBezierTemplate::scaleChange(int) const
{
    return scale;
}

} // namespace vorrel::strida
