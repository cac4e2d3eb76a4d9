/*
 * Dents a private copy of a renderer's mesh where collisions hit it. Setup makes the copy and
 * builds the chunks, a collision becomes a Dent through DeformMesh, and RunDent moves the vertices
 * in `shared`, possibly on a worker thread. OnFrame later uploads the result. Workers touch only
 * `shared`, under its lock, while the mesh itself is written on the component's own calls. A
 * set-up number lets a newer Setup or ClearChunks invalidate a chunk build still under way.
 */
#include "game/vehicles/deform/mesh_deformer.h"

#include "engine/base/log.h"
#include "engine/physics/collision.h"
#include "engine/time/clock.h"

namespace vorrel {
namespace {

constexpr float reachBoxScale = 2.1f; ///< The box of chunks that a hit visits, in dent reaches.

std::vector<Vec3> PositionsOf(const Mesh& mesh)
{
    std::vector<Vec3> positions;
    positions.reserve(mesh.vertices.size());
    for (const Vertex& vertex : mesh.vertices)
        positions.push_back(vertex.position);
    return positions;
}

/// Faceted meshes keep a vertex for each face, so each triangle gets its own normal.
void FlatNormals(Mesh& mesh)
{
    for (size_t corner = 0; corner + 2 < mesh.indices.size(); corner += 3) {
        Vertex& a = mesh.vertices[mesh.indices[corner]];
        Vertex& b = mesh.vertices[mesh.indices[corner + 1]];
        Vertex& c = mesh.vertices[mesh.indices[corner + 2]];
        const Vec3 normal = Normalized(Cross(b.position - a.position, c.position - a.position));
        // A triangle that a dent has squashed to no area has no direction, so its corners keep
        // their former normals.
        if (normal != Vec3())
            a.normal = b.normal = c.normal = normal;
    }
}

} // namespace

MeshDeformer::MeshDeformer() = default;

MeshDeformer::~MeshDeformer()
{
    workers.clear(); // Each future waits for its worker.
}

// Maps one range linearly onto another without clamping: from 0..10 to 0..1, 5 gives 0.5 and 20
// gives 2. The first range must not be empty, as its width is the divisor.
float MeshDeformer::RemapFloat(float value, float from1, float to1, float from2, float to2)
{
    return (value - from1) * (to2 - from2) / (to1 - from1) + from2;
}

// Remaps the length and keeps the direction: from 2..10 to 0..1, (0, 6, 0) becomes (0, 0.5, 0). A
// zero vector has no direction and stays zero.
Vec3 MeshDeformer::RemapVector3(const Vec3& value, float fromMagnitude1, float toMagnitude1, float fromMagnitude2,
                                float toMagnitude2)
{
    const Vec3 direction = Normalized(value);
    if (direction == Vec3())
        return {};
    const float length = RemapFloat(Length(value), fromMagnitude1, toMagnitude1, fromMagnitude2, toMagnitude2);
    return direction * length;
}

void MeshDeformer::Setup(MeshRenderer* meshFilter)
{
    overrideMeshFilter = meshFilter ? meshFilter : Object().Get<MeshRenderer>();
    if (!overrideMeshFilter || !overrideMeshFilter->mesh) {
        Log("MeshDeformer has no MeshFilter so will not perform deformations.");
        RemoveFromObject();
        return;
    }
    MeshRenderer& renderer = *overrideMeshFilter;
    // On a repeated Setup the renderer already shows the copy, so the base mesh and the dents so
    // far are kept.
    if (renderer.mesh != deformingMesh) {
        baseMesh = renderer.mesh;
        // Dents go into a copy, as other renderers may share the original.
        deformingMesh = std::make_shared<Mesh>(*baseMesh);
        deformingMesh->solids.clear(); // A dent may reach into them.
        renderer.mesh = deformingMesh;
    }
    std::vector<Vec3> vertices = PositionsOf(*deformingMesh);
    Bounds bounds = baseMesh->bounds;
    if (bounds.IsEmpty()) { // A mesh that was never committed.
        for (const Vec3& vertex : vertices)
            bounds.Include(vertex);
    }
    int setupNumber = 0;
    {
        const std::scoped_lock hold(shared->lock);
        shared->currentVertices = vertices;
        shared->changedMesh = false;
        shared->chunks = nullptr; // Hits are ignored until the new chunks are there.
        setupNumber = ++shared->setupNumber;
    }
    const float slowest = minMaxCollisionVelocity.x;
    const float fastest = minMaxCollisionVelocity.y;
    // The clamp is given as a collision speed and converted to a distance: if speeds 2..10 map to
    // 0..0.4, a value of 6 limits each vertex to 0.2 per dent.
    clampInUse = RemapFloat(std::clamp(deformationClampValue, slowest, fastest), slowest, fastest,
                            minMaxDeformationRange.x, minMaxDeformationRange.y);

    // Captures the shared state and copies of the settings, not `this`, so the work reads no
    // member that may change meanwhile.
    auto work = [state = shared, vertices = std::move(vertices), bounds, setupNumber, cells = minChunksCubed,
                 maxVerts = maxVertsPerChunk] {
        auto chunks = std::make_shared<const std::vector<DeformChunk>>(BuildChunks(vertices, bounds, cells, maxVerts));
        const std::scoped_lock hold(state->lock);
        // Building ran outside the lock, so a newer Setup or a ClearChunks may have come first;
        // the stale result is then dropped.
        if (state->setupNumber == setupNumber)
            state->chunks = std::move(chunks);
    };
    StartWork(std::move(work), UsePreCalulatedThreading);
}

// Takes the point and velocity in world space. It holds its own reference to the chunk list, so
// clearing the chunks meanwhile does not pull them from under the dent.
void MeshDeformer::DeformMesh(const Vec3& point, const Vec3& velocity)
{
    Chunks chunks;
    {
        const std::scoped_lock hold(shared->lock);
        chunks = shared->chunks;
    }
    if (!chunks || !overrideMeshFilter)
        return;
    const Vec3 hit = ClampLength(velocity, minMaxCollisionVelocity.y);
    const Vec3 reach = RemapVector3(hit, minMaxCollisionVelocity.x, minMaxCollisionVelocity.y, minMaxDeformationRange.x,
                                    minMaxDeformationRange.y);
    const SceneObject& meshObject = overrideMeshFilter->Object();
    // Vertices and chunk boxes are in the mesh's space, so the hit is brought there once instead
    // of moving every vertex out.
    Dent dent{meshObject.InverseTransformPoint(point),
              Inverse(meshObject.Rotation()) * reach,
              {},
              chunks,
              clampInUse,
              limitDeformationToChunks};

    // The box extends 1.05 reaches to each side of the point, just enough to enclose the dent's
    // sphere.
    const Bounds reachBox = Bounds::Around(dent.point, Vec3(reachBoxScale * Length(dent.reach)));
    for (size_t index = 0; index < chunks->size(); ++index) {
        if ((*chunks)[index].chunkBounds.Intersects(reachBox))
            dent.chunkIndexes.push_back(int(index));
    }
    // A single chunk is visited even if the hit misses its box, since it holds every vertex
    // anyway.
    if (dent.chunkIndexes.empty() && minChunksCubed <= 1 && !chunks->empty())
        dent.chunkIndexes.push_back(0);
    StartWork([state = shared, dent = std::move(dent)] { RunDent(*state, dent); }, UseRuntimeThreading);
}

void MeshDeformer::RunDent(Shared& state, const Dent& dent)
{
    const float reach = Length(dent.reach);
    // Nothing would move, and the falloff below divides by the reach.
    if (reach <= 0.0f)
        return;
    // Held for the whole dent, so simultaneous dents add up one after another and Upload never
    // copies a half-made one.
    const std::scoped_lock hold(state.lock);
    for (int chunkIndex : dent.chunkIndexes) {
        const DeformChunk& chunk = (*dent.chunks)[size_t(chunkIndex)];
        for (int vertexIndex : chunk.vertexIndexes) {
            Vec3& vertex = state.currentVertices[size_t(vertexIndex)];
            const float distance = Distance(dent.point, vertex);
            if (distance >= reach)
                continue;
            // The push fades linearly to nothing at the reach: with a reach of 0.4, a vertex 0.1
            // away moves 0.3, or less if the clamp is smaller.
            Vec3 displacement = ClampLength(dent.reach * (1.0f - distance / reach), dent.clamp);
            // Keeps the moved vertex inside its chunk's box, so that later hits there still find
            // it.
            if (dent.limitToChunks)
                displacement = chunk.chunkBounds.ClosestPoint(vertex + displacement) - vertex;
            vertex += displacement;
        }
        state.changedMesh = true;
    }
}

// Returns to the undented shape. The chunks are dropped as well, so later hits are ignored until
// Setup runs again.
void MeshDeformer::resetDeformation()
{
    if (!baseMesh)
        return;
    ClearChunks();
    deformingMesh = std::make_shared<Mesh>(*baseMesh);
    deformingMesh->solids.clear();
    FlatNormals(*deformingMesh);
    if (auto* renderer = Object().Get<MeshRenderer>())
        renderer->mesh = deformingMesh;
    const std::scoped_lock hold(shared->lock);
    shared->currentVertices = PositionsOf(*deformingMesh);
    shared->changedMesh = false;
}

void MeshDeformer::ClearChunks()
{
    const std::scoped_lock hold(shared->lock);
    shared->chunks = nullptr;
    ++shared->setupNumber; // A set-up still under way must not bring them back.
}

size_t MeshDeformer::ChunkCount() const
{
    const std::scoped_lock hold(shared->lock);
    return shared->chunks ? shared->chunks->size() : 0;
}

// Without a renderer assigned beforehand nothing is prepared here, and dents wait for a call to
// Setup.
void MeshDeformer::OnFirstFrame()
{
    if (overrideMeshFilter)
        Setup(overrideMeshFilter.Get());
}

void MeshDeformer::OnFrame()
{
    // Drops only workers that have finished: destroying the future of a running one would block
    // the frame until it was done.
    std::erase_if(workers, [](std::future<void>& worker) {
        return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    // While the start timer runs, collisions are ignored and no vertices are uploaded.
    if (startTimer > 0.0f) {
        startTimer -= Time().Delta();
        return;
    }
    Upload();
}

void MeshDeformer::OnCollisionEnter(const Collision& collision)
{
    const SceneObject& other = collision.other.Object();
    const auto isIgnored = [this](const SceneObject& object) {
        return std::ranges::any_of(
            ignoreObjects, [&](const Ref<SceneObject>& ignored) { return ignored && object.IsWithin(*ignored); });
    };
    // Skips touches slower than the minimum speed, contact with the object's own parts, and pairs
    // in which either side lies within an ignored object.
    if (startTimer > 0.0f || Length(collision.relativeVelocity) < minMaxCollisionVelocity.x || ChunkCount() == 0 ||
        other.IsWithin(Object()) || isIgnored(other) || isIgnored(collision.own.Object()))
        return;
    DeformMesh(collision.point, collision.relativeVelocity);
}

void MeshDeformer::StartWork(std::function<void()> work, bool onWorker)
{
    // The future must be kept: a discarded one from std::async waits in its destructor, which
    // would make the call synchronous.
    if (onWorker)
        workers.push_back(std::async(std::launch::async, std::move(work)));
    else
        work();
}

void MeshDeformer::Upload()
{
    if (!deformingMesh)
        return;
    // Copies under the lock and rebuilds the mesh after releasing it, so workers wait only for the
    // copy. Dents that finished since the last upload go up together.
    std::vector<Vec3> vertices;
    {
        const std::scoped_lock hold(shared->lock);
        if (!shared->changedMesh)
            return;
        vertices = shared->currentVertices;
        shared->changedMesh = false;
    }
    for (size_t index = 0; index < vertices.size() && index < deformingMesh->vertices.size(); ++index)
        deformingMesh->vertices[index].position = vertices[index];
    FlatNormals(*deformingMesh);
    deformingMesh->Commit();
}

} // namespace vorrel
