/*
 * Makes collision shapes from meshes and shares the costly part among the shapes of one mesh.
 * MeshCache keeps one Hull or Surface for each mesh and makes it anew when the mesh's revision
 * changes. The scale is left out of what is cached, and is applied in HullShape and SurfaceShape,
 * so differently scaled objects can use the same entry.
 */
#include "engine/physics/bullet/mesh_shapes.h"

#include "engine/scene/world.h"

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <LinearMath/btConvexHullComputer.h>

#include <tuple>
#include <unordered_map>

namespace vorrel::physics {
namespace {

/// Up to this many points, carrying the inner ones along is cheaper than finding the hull.
constexpr std::size_t fewPoints = 32;

struct Hull {
    std::vector<Vec3> points;
    Vec3 middle;

    explicit Hull(const Mesh& mesh)
    {
        for (const Vertex& vertex : mesh.vertices)
            points.push_back(vertex.position);
        // Sorted because std::unique only drops equal points that are neighbours.
        std::ranges::sort(points, {}, [](const Vec3& p) { return std::tuple(p.x, p.y, p.z); });
        points.erase(std::unique(points.begin(), points.end()), points.end());
        if (points.size() > fewPoints)
            DropInnerPoints();
        for (const Vec3& point : points)
            middle += point / float(points.size());
    }

    void DropInnerPoints()
    {
        btConvexHullComputer computer;
        computer.compute(&points[0].x, sizeof(Vec3), int(points.size()), 0, 0);
        points.resize(computer.vertices.size());
        for (int i = 0; i < computer.vertices.size(); ++i)
            points[i] = FromBullet(computer.vertices[i]);
    }
};

// The tree points into the triangles beside it, so they are declared first and outlive it, and a
// Surface has to stay where it was built.
struct Surface {
    btTriangleMesh triangles;
    std::optional<btBvhTriangleMeshShape> tree;

    explicit Surface(const Mesh& mesh)
    {
        // Added without a search for equal ones, so that vertex numbers stay those of the mesh and
        // its indices fit.
        for (const Vertex& vertex : mesh.vertices)
            triangles.findOrAddVertex(ToBullet(vertex.position), false);
        // Indices left over are ignored: 7 of them give two triangles.
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
            triangles.addTriangleIndices(int(mesh.indices[i]), int(mesh.indices[i + 1]), int(mesh.indices[i + 2]));
        tree.emplace(&triangles, true);
    }
};

/// What has been made from each mesh that is still alive.
template <class Product>
class MeshCache : public Service {
public:
    std::shared_ptr<Product> For(const MeshPtr& mesh)
    {
        if (entries.size() >= sweepAt) {
            std::erase_if(entries, [](const auto& entry) { return entry.second.mesh.expired(); });
            // Doubling keeps sweeps rare: if 10 entries survive, the next sweep waits for 21.
            sweepAt = 2 * entries.size() + 1;
        }
        Entry& entry = entries[mesh.get()];
        // A new mesh may get the address of a dead one, which the expired pointer reveals. A fresh
        // entry counts as expired too. Shapes made earlier hold on to the old product.
        if (entry.mesh.expired() || entry.revision != mesh->revision)
            entry = {mesh, mesh->revision, std::make_shared<Product>(*mesh)};
        return entry.product;
    }

private:
    struct Entry {
        std::weak_ptr<const Mesh> mesh;
        std::uint32_t revision = 0;
        std::shared_ptr<Product> product;
    };

    std::unordered_map<const Mesh*, Entry> entries;
    std::size_t sweepAt = 1;
};

// Bullet's shape has only a plain pointer to the tree, so this one holds a share in its owner.
class ScaledSurface : public btScaledBvhTriangleMeshShape {
public:
    ScaledSurface(std::shared_ptr<Surface> shared, const Vec3& scale)
        : btScaledBvhTriangleMeshShape(&*shared->tree, ToBullet(scale)), surface(std::move(shared))
    {
    }

private:
    std::shared_ptr<Surface> surface;
};

} // namespace

Shape HullShape(const MeshPtr& mesh, const Vec3& scale)
{
    const auto hull = World::Get<MeshCache<Hull>>().For(mesh);
    auto solid = std::make_shared<btConvexHullShape>();
    solid->setMargin(edgeMargin);
    // Centred before scaling, with the middle handed back unscaled. The box around the points is
    // worked out once, after the last of them.
    for (const Vec3& point : hull->points)
        solid->addPoint(ToBullet((point - hull->middle) * scale), false);
    solid->recalcLocalAabb();
    return {solid, hull->middle};
}

Shape SurfaceShape(const MeshPtr& mesh, const Vec3& scale)
{
    return {std::make_shared<ScaledSurface>(World::Get<MeshCache<Surface>>().For(mesh), scale)};
}

} // namespace vorrel::physics
