/*
 * Checks that meshes are coarsened to a given detail size without losing what must remain: overall
 * size, bones, thin but long shapes and boxes marked as solid. Most cases go through SimplifyMesh
 * in one call; the last takes its two halves, ReduceMesh and ApplyReduction, and spoils the result
 * between them.
 */
#include "engine/render/simplify_mesh.h"

#include "kits/modelling/model_builder.h"
#include "support/test_world.h"

namespace vorrel {
namespace {

TEST(SimplifyMesh, ARoundThingLosesFacesButKeepsItsSizeAndItsBone)
{
    // Two bind poses are needed for bone 1 to exist.
    const MeshPtr ball = ModelBuilder().Bind(1).Ellipsoid({}, Vec3(1.0f), 24).Finish({Mat4(), Mat4()});
    const MeshPtr coarse = SimplifyMesh(*ball, 0.6f);
    EXPECT_LT(coarse->TriangleCount(), ball->TriangleCount() / 3);
    EXPECT_THAT(coarse->bounds.Size(), IsNear(ball->bounds.Size(), 0.4f));
    ASSERT_EQ(coarse->skin.size(), coarse->vertices.size());
    EXPECT_EQ(coarse->skin.back().bones[0], 1);
}

TEST(SimplifyMesh, AKnobGoesButAThinPoleAndAWideKerbStay)
{
    EXPECT_EQ(SimplifyMesh(*ModelBuilder().Ellipsoid({}, Vec3(0.1f)).Finish(), 0.5f)->TriangleCount(), 0);

    const MeshPtr pole = SimplifyMesh(*ModelBuilder().Rod({}, {0, 4, 0}, 0.05f, 0.05f, 12).Finish(), 0.5f);
    EXPECT_LT(pole->TriangleCount(), 12);
    EXPECT_FLOAT_EQ(pole->bounds.Size().y, 4.0f);
    // The thinner side is measured, so that the pole has not collapsed into a flat strip.
    EXPECT_GT(std::min(pole->bounds.Size().x, pole->bounds.Size().z), 0.01f);

    const MeshPtr pavement = ModelBuilder().Box({}, {10.0f, 0.15f, 10.0f}).Finish();
    EXPECT_EQ(SimplifyMesh(*pavement, 0.5f)->TriangleCount(), pavement->TriangleCount());
}

TEST(SimplifyMesh, ASolidStaysWholeAtAnyDetailAndTheCopyKeepsIt)
{
    ModelBuilder builder;
    builder.Box({}, Vec3(1.0f));
    // The ellipsoid sits at the box's upper corner, so the lower corner of the bounds belongs to
    // the box alone.
    builder.Ellipsoid({0.5f, 0.5f, 0.5f}, Vec3(0.3f), 12); // Round a corner, and welded to nothing.
    const MeshPtr mesh = builder.Finish();
    ASSERT_EQ(mesh->solids.size(), 1u);
    Mesh bare = *mesh;
    bare.solids.clear();
    for (float detail : {0.5f, 2.0f, 8.0f}) {
        const MeshPtr coarse = SimplifyMesh(*mesh, detail);
        EXPECT_GE(coarse->TriangleCount(), 12) << detail;
        EXPECT_EQ(coarse->bounds.min, mesh->solids[0].min) << detail;
        ASSERT_EQ(coarse->solids.size(), 1u);
        EXPECT_EQ(coarse->solids[0].max, mesh->solids[0].max);
    }
    EXPECT_EQ(SimplifyMesh(bare, 8.0f)->TriangleCount(), 0) << "the same box, not called solid, goes";
}

TEST(SimplifyMesh, AReductionThatDoesNotFitItsMeshIsRefused)
{
    const MeshPtr ball = ModelBuilder().Ellipsoid({}, Vec3(1.0f), 24).Finish();
    MeshReduction reduction = ReduceMesh(*ball, 0.6f);
    EXPECT_EQ(ApplyReduction(*ball, reduction)->TriangleCount(), SimplifyMesh(*ball, 0.6f)->TriangleCount());
    // The size is the first index past the end, the smallest that must be refused.
    reduction.vertices.back()[1] = std::uint32_t(ball->vertices.size());
    EXPECT_EQ(ApplyReduction(*ball, reduction), nullptr) << "a vertex beyond the mesh";
    // Starts from a fresh reduction, or the bad vertex above would cause the refusal and hide
    // whether corners are checked.
    reduction = ReduceMesh(*ball, 0.6f);
    reduction.indices.back() = std::uint32_t(reduction.vertices.size());
    EXPECT_EQ(ApplyReduction(*ball, reduction), nullptr) << "a corner beyond the copy";
}

} // namespace
} // namespace vorrel
