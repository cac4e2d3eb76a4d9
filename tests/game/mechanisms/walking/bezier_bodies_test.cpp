/*
 * Checks bodies built along a curve from their own object to a target: a tube mesh with end caps,
 * and the sampled positions and rotations behind a bone chain. The tests move the target or change
 * the shape, run frames and read the rebuilt points.
 */
#include "engine/render/mesh_renderer.h"
#include "game/core/update_manager.h"
#include "game/mechanisms/walking/strida_skel_bezier.h"

#include "support/test_world.h"

namespace vorrel::strida {
namespace {

class BezierBodies : public testing::Test {
protected:
    TestWorld world;
    UpdateManager& manager = NewObject("Scheduler").Add<UpdateManager>();
};

TEST_F(BezierBodies, ATubeWithBothCapsHasItsCountsAndStaysInItsOwnSpace)
{
    SceneObject& end = NewObject("End");
    // Both ends lie about 100 units from the world origin but only 4 apart, so vertices written in
    // world space would fail the length limit of 5.
    end.SetPosition({104, 2, 0});
    SceneObject& hose = NewObject("Hose");
    hose.SetPosition({100, 2, 0});
    hose.Add<MeshRenderer>();
    auto& tube = hose.Add<StridaSkelBezierMesh>();
    tube.target = end;
    tube.stepsCount = 10;
    tube.startCap = tube.finishCap = true;
    world.RunFrames(2);

    const Mesh& mesh = *hose.Get<MeshRenderer>()->mesh;
    // Ten steps plus the two ends give 12 rings of 5, or 60 vertices, and each cap adds a centre
    // and 5 rim vertices. Triangles are 11 x 10 for the wall and 5 per cap, 120 in all.
    EXPECT_EQ(mesh.vertices.size(), 72u);
    EXPECT_EQ(mesh.TriangleCount(), 120);
    EXPECT_EQ(tube.trianglesCount, 120);
    for (const Vertex& vertex : mesh.vertices)
        EXPECT_LT(Length(vertex.position), 5.0f) << "vertices are written in the hose's own space";
    EXPECT_EQ(mesh.vertices[60].normal, Vec3(-1, 0, 0)) << "the start cap faces back";

    end.SetPosition({100, 2, 3}); // The tube follows its end.
    world.RunFrames();
    EXPECT_THAT(tube.poss.back(), IsNear(Vec3(100, 2, 3), 1e-4f));
    // Vertex 66 opens the finish cap, after 60 wall and 6 start cap vertices, and is its centre.
    EXPECT_THAT(hose.TransformPoint(mesh.vertices[66].position), IsNear(Vec3(100, 2, 3), 1e-4f));
}

TEST_F(BezierBodies, TheCurveRunsFromItsObjectToTheTargetWithBothEndOrientations)
{
    SceneObject& end = NewObject("End");
    end.SetPose({0, 0, 4}, Euler(0, -90, 0));
    SceneObject& own = NewObject("Cable");
    own.SetRotation(Euler(0, 30, 0));
    auto& cable = own.Add<StridaSkelBezierBones>();
    cable.target = end;
    // No steps in between leaves just the two end points, so each can be compared with its object
    // directly.
    cable.stepsCount = 0;
    world.RunFrames(2);
    ASSERT_EQ(cable.poss.size(), 2u);
    EXPECT_THAT(cable.poss[0], IsNear(Vec3(0, 0, 0), 1e-5f));
    EXPECT_THAT(cable.poss[1], IsNear(Vec3(0, 0, 4), 1e-5f));
    EXPECT_LT(Angle(cable.rots[0], own.Rotation()), 0.01f);
    EXPECT_LT(Angle(cable.rots[1], end.Rotation()), 0.01f);

    // Zero radii collapse the handles onto the ends. Both lie on the z axis, so x must stay 0
    // although the two objects are turned differently.
    cable.radius1 = cable.radius2 = 0;
    cable.stepsCount = 3;
    cable.needsUpdate = true;
    world.RunFrames();
    for (const Vec3& point : cable.poss)
        EXPECT_NEAR(point.x, 0.0f, 1e-4f) << "no handles: a straight line";
}

} // namespace
} // namespace vorrel::strida
