/*
 * Tests how a mesh is divided into chunks and how hits dent it, with and without worker threads.
 * The chunk test calls BuildChunks directly on generated points. The others use Slab, which sets
 * up a deformer on a tiled plate; MovedNear then compares the dented mesh with positions saved
 * beforehand. Threaded work finishes in real time while the world is stepped, so those tests wait
 * for chunks and dents through RunUntilInRealTime.
 */
#include "game/vehicles/deform/mesh_deformer.h"

#include "engine/math/random_source.h"
#include "kits/modelling/model_builder.h"
#include "support/test_world.h"

#include <chrono>
#include <set>
#include <thread>

namespace vorrel {
namespace {

// Taking the generator by reference makes successive calls continue one sequence, so each set gets
// points of its own.
std::vector<Vec3> Scattered(int count, RandomSource& random)
{
    std::vector<Vec3> points;
    for (int index = 0; index < count; ++index)
        points.push_back({random.Range(-1.0f, 1.0f), random.Range(-0.5f, 0.5f), random.Range(-2.0f, 2.0f)});
    return points;
}

Bounds BoundsOf(const std::vector<Vec3>& points)
{
    Bounds bounds;
    for (const Vec3& point : points)
        bounds.Include(point);
    return bounds;
}

TEST(DeformChunks, HoldEveryVertexOnceAndNoMoreThanTheLimit)
{
    RandomSource random(7);
    std::vector<Vec3> heaped = Scattered(300, random);
    heaped.insert(heaped.end(), 400, Vec3(0.3f, 0.1f, 0.2f)); // Coincident ones cannot be split apart.
    // `biggest` is the largest chunk each case may give under a limit of 100. Scattered points can
    // meet the limit; 400 coincident ones stay together; with a single cell all 300 + 400 = 700
    // may share one chunk.
    const struct {
        const char* name;
        std::vector<Vec3> vertices;
        int cells;
        size_t biggest;
    } cases[] = {{"scattered", Scattered(1000, random), 2, 100}, {"heaped", heaped, 2, 400}, {"whole", heaped, 1, 700}};
    for (const auto& [name, vertices, cells, biggest] : cases) {
        const std::vector<DeformChunk> chunks = BuildChunks(vertices, BoundsOf(vertices), cells, 100);
        // The multiset keeps repeats. Its size alone would miss one index lost and another
        // doubled, so the size of the plain set is compared as well.
        std::multiset<int> seen;
        size_t largest = 0;
        for (const DeformChunk& chunk : chunks) {
            largest = std::max(largest, chunk.vertexIndexes.size());
            for (int index : chunk.vertexIndexes) {
                seen.insert(index);
                EXPECT_TRUE(chunk.chunkBounds.Contains(vertices[size_t(index)])) << name;
            }
        }
        EXPECT_EQ(seen.size(), vertices.size()) << name;
        EXPECT_EQ(std::set<int>(seen.begin(), seen.end()).size(), vertices.size()) << name << ": each once";
        EXPECT_LE(largest, biggest) << name;
    }
}

/// Workers run in real time, which the stepped clock knows nothing of. The limit allows for a machine that is busy
/// with every other test at once.
bool RunUntilInRealTime(TestWorld& world, const std::function<bool()>& condition)
{
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < limit) {
        // The frame comes before the check, so even a condition that already holds costs one step.
        // MovedNear relies on this when it expects no movement.
        world.RunFrames(1);
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

/// A flat slab, cut finely, on an object of its own.
struct Slab {
    Slab(bool threaded)
    {
        ModelBuilder model;
        // Eleven by eleven tiles of side 0.2 cover -1.1 to 1.1 on both axes, with their top at y =
        // 0.01.
        for (int x = -5; x <= 5; ++x) {
            for (int z = -5; z <= 5; ++z)
                model.Box({float(x) * 0.2f, 0, float(z) * 0.2f}, {0.2f, 0.02f, 0.2f});
        }
        SceneObject& object = NewObject("Slab");
        renderer = object.Add<MeshRenderer>();
        renderer->mesh = model.Finish();
        deformer = object.Add<MeshDeformer>();
        // Both flags are set before Setup, so that the first set-up already runs in the chosen
        // mode.
        deformer->UsePreCalulatedThreading = deformer->UseRuntimeThreading = threaded;
        deformer->Setup(nullptr);
    }

    /// How far the vertex nearest `point` has moved, once the dents have been shown.
    float MovedNear(TestWorld& world, const Vec3& point, bool moves = true)
    {
        // A linear search over the saved positions. Where tiles meet, several vertices share a
        // place, and the strict comparison keeps the first of them.
        size_t nearest = 0;
        for (size_t index = 0; index < base.size(); ++index) {
            if (Distance(base[index], point) < Distance(base[nearest], point))
                nearest = index;
        }
        const auto moved = [&] {
            return Distance(deformer->DeformingMesh()->vertices[nearest].position, base[nearest]);
        };
        // With `moves` false the wait ends after one frame, for vertices that must stay put;
        // otherwise it lasts until the vertex has left its saved place.
        if (!RunUntilInRealTime(world, [&] { return !moves || moved() > 0.0f; }))
            ADD_FAILURE() << "nothing moved";
        return moved();
    }

    Ref<MeshRenderer> renderer;
    Ref<MeshDeformer> deformer;
    // Vertex positions before any dent, in the mesh's own order. The test must fill it before
    // calling MovedNear, which uses one index for both this list and the deforming mesh.
    std::vector<Vec3> base;
};

TEST(MeshDeformer, ADentReachesWithTheHitsSpeedAndMovesTheNearestMost)
{
    for (bool threaded : {false, true}) {
        TestWorld world;
        Slab slab(threaded);
        for (const Vertex& vertex : slab.renderer->mesh->vertices)
            slab.base.push_back(vertex.position);
        // With threads the chunks may arrive some frames after Setup, and hits need them.
        ASSERT_TRUE(RunUntilInRealTime(world, [&] { return slab.deformer->ChunkCount() > 0; }));
        world.RunFor(0.2f); // Past the start, in which hits are ignored.
        EXPECT_FLOAT_EQ(slab.deformer->ClampInUse(), 1.0f);

        const Vec3 corner{0.1f, 0.01f, 0.1f};              // Where four of the slab's tiles meet.
        slab.deformer->DeformMesh(corner, {0, -25.5f, 0}); // Reaches half a metre.
        EXPECT_NEAR(slab.MovedNear(world, corner), 0.5f, 0.001f) << "threaded " << threaded;
        // The dent fades linearly with distance: 0.2 away with a reach of 0.5 leaves 0.5 * (1 -
        // 0.4) = 0.3. The next point is about 1.13 away, well outside.
        EXPECT_NEAR(slab.MovedNear(world, {0.3f, 0.01f, 0.1f}), 0.5f * (1.0f - 0.2f / 0.5f), 0.001f);
        EXPECT_FLOAT_EQ(slab.MovedNear(world, {0.9f, 0.01f, 0.9f}, false), 0.0f) << "out of reach";

        slab.deformer->DeformMesh({0.9f, 0.01f, 0.9f}, {0, -1.0f, 0});
        world.RunFor(0.1f);
        EXPECT_FLOAT_EQ(slab.MovedNear(world, {0.9f, 0.01f, 0.9f}, false), 0.0f) << "the slowest that dents reaches 0";
    }
}

TEST(MeshDeformer, SettingUpAgainKeepsTheSameChunksAndClamp)
{
    TestWorld world;
    Slab slab(false);
    const size_t chunks = slab.deformer->ChunkCount();
    const float clamp = slab.deformer->ClampInUse();
    // A second set-up must not build on the first: chunks added to the old ones, or a clamp scaled
    // twice, would show as a difference.
    slab.deformer->Setup(slab.renderer.Get());
    EXPECT_EQ(slab.deformer->ChunkCount(), chunks);
    EXPECT_EQ(slab.deformer->ClampInUse(), clamp);
}

TEST(MeshDeformer, GoesInTheMiddleOfItsDentsWithoutHarm)
{
    TestWorld world;
    // Declared outside the block so that it can be asked after the slab's own references are gone.
    // It turns false once the object is destroyed.
    Ref<MeshDeformer> gone;
    {
        Slab slab(true);
        gone = slab.deformer;
        ASSERT_TRUE(RunUntilInRealTime(world, [&] { return slab.deformer->ChunkCount() > 0; }));
        world.RunFor(0.2f);
        // Twenty hits without a frame between them, so that work is pending when the set-up and
        // the destruction follow.
        for (int dent = 0; dent < 20; ++dent)
            slab.deformer->DeformMesh({0.05f * float(dent) - 0.5f, 0, 0}, {0, -30, 0});
        slab.deformer->Setup(slab.renderer.Get()); // A set-up amid the dents.
        slab.renderer->Object().DestroyLater();
    }
    world.RunFrames(2);
    EXPECT_FALSE(gone);
}

} // namespace
} // namespace vorrel
