#pragma once

#include "engine/render/mesh_renderer.h"
#include "game/vehicles/deform/deform_chunk.h"

#include <future>
#include <limits>
#include <mutex>

namespace vorrel {

/// Dents a mesh where something hits its object: the vertices near the contact move along the hit's relative
/// velocity, the farther the less. The vertices are sorted into chunks once, so that a hit visits only those nearby.
/// Set-up and each dent can run on worker threads, which never touch the scene: they work on copies, and the dented
/// vertices go to the mesh on the main thread, at most once a frame.
class MeshDeformer : public Component {
public:
    bool UsePreCalulatedThreading = false; ///< Sorts the chunks on a worker.
    bool UseRuntimeThreading = false;      ///< Dents on a worker.
    std::vector<Ref<SceneObject>> ignoreObjects;
    int minChunksCubed = 2; ///< Cells along each axis; 1 or less makes one chunk.
    int maxVertsPerChunk = 100;
    Vec2 minMaxCollisionVelocity{1.0f, 50.0f}; ///< m/s: the slowest hit that dents, and where dents stop growing.
    Vec2 minMaxDeformationRange{0.0f, 1.0f};   ///< Metres that a dent reaches at those two speeds.
    float deformationClampValue = std::numeric_limits<float>::max(); ///< A limit on the scale of hit speeds.
    bool limitDeformationToChunks = false;
    float startTimer = 0.1f;              ///< Seconds after the start in which hits are ignored.
    Ref<MeshRenderer> overrideMeshFilter; ///< Unless set, the renderer on the same object.

    MeshDeformer();
    ~MeshDeformer() override;

    /// Starts over on the renderer's mesh, which it then shows in a copy of its own. Null takes its own object's.
    void Setup(MeshRenderer* meshFilter);

    /// One dent at a point with a relative velocity, both in the world.
    void DeformMesh(const Vec3& point, const Vec3& velocity);

    /// Gives up the chunks and shows the mesh as it was loaded; hits are then ignored until the next set-up.
    /// Named by the design; nothing in the game calls it yet.
    void resetDeformation();
    void ClearChunks();

    size_t ChunkCount() const;
    float ClampInUse() const { return clampInUse; }
    /// Of the mesh being dented, null before the set-up.
    MeshPtr DeformingMesh() const { return deformingMesh; }

    static float RemapFloat(float value, float from1, float to1, float from2, float to2);
    static Vec3 RemapVector3(const Vec3& value, float fromMagnitude1, float toMagnitude1, float fromMagnitude2,
                             float toMagnitude2);

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    using Chunks = std::shared_ptr<const std::vector<DeformChunk>>;

    /// What workers and the main thread share; workers hold it too, so it outlives the deformer if need be.
    struct Shared {
        std::mutex lock;
        std::vector<Vec3> currentVertices;
        Chunks chunks;
        bool changedMesh = false;
        int setupNumber = 0; ///< Only the latest set-up publishes its chunks.
    };

    struct Dent {
        Vec3 point;
        Vec3 reach;
        std::vector<int> chunkIndexes;
        Chunks chunks;
        float clamp = 0.0f;
        bool limitToChunks = false;
    };

    static void RunDent(Shared& shared, const Dent& dent);
    void StartWork(std::function<void()> work, bool onWorker);
    void Upload();

    std::shared_ptr<Shared> shared = std::make_shared<Shared>();
    std::vector<std::future<void>> workers; ///< Waited for when the deformer goes.
    MeshPtr baseMesh;
    std::shared_ptr<Mesh> deformingMesh;
    float clampInUse = 0.0f;
};

} // namespace vorrel
