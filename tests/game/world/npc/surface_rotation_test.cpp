/*
 * Checks that a body's visible part leans with the ground beneath it and that this stops while no
 * camera sees it. The renderer, the visibility notifier and SurfaceRotation share one child
 * object, and the notifier given to the component decides whether it turns. The test moves first
 * the camera and then the body, so that only visibility can explain the result.
 */
#include "game/world/npc/surface_rotation.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "kits/modelling/model_builder.h"
#include "support/test_ground.h"
#include "support/test_world.h"

namespace vorrel::Pastora {
namespace {

TEST(SurfaceRotation, LeansTheBodyToTheSlopeOnlyWhileItIsOnScreen)
{
    TestWorld world;
    constexpr float slope = 20.0f;
    Instantiate({"Slope",
                 [](SceneObject& root) {
                     // Both grounds are put on the ground layer; the flat one lies 100 m to the
                     // side, out of the first view.
                     root.SetLayer(Layer::Ground);
                     root.Add<BoxCollider>().size = {20, 1, 20};
                 }},
                {Vec3(0, -0.5f, 0), Euler(slope, 0, 0)});
    Instantiate({"Flat",
                 [](SceneObject& root) {
                     root.SetLayer(Layer::Ground);
                     root.Add<BoxCollider>().size = {20, 1, 20};
                 }},
                {Vec3(100, -0.5f, 0)});
    SceneObject& eye = NewObject("Eye");
    eye.SetPose({0, 3, -12}, LookRotation({0, -0.2f, 1}));
    eye.Add<Camera>();

    SceneObject& body = NewObject("Body");
    // The child does the leaning, while its parent stays upright and is what the test moves about.
    SceneObject& tilt = Instantiate({"Surface",
                                     [](SceneObject& root) {
                                         ModelBuilder box;
                                         box.Box({0, 0.5f, 0}, Vec3(1));
                                         root.Add<MeshRenderer>().mesh = box.Finish();
                                         auto& visibility = root.Add<VisibilityNotifier>();
                                         root.Add<SurfaceRotation>().visibility = visibility;
                                     }},
                                    {.parent = &body});
    world.RunFor(3.0f);
    EXPECT_NEAR(Angle(tilt.Up(), Euler(slope, 0, 0) * axis::up), 0.0f, 1.0f);

    eye.SetRotation(LookRotation(axis::back));
    // The change of view needs frames to reach the notifier and then the component.
    world.RunFrames(2);
    EXPECT_FALSE(tilt.Get<SurfaceRotation>()->rotate);
    body.SetPosition({100, 0, 0});
    world.RunFor(2.0f);
    // The body now stands on level ground, yet the lean must still exceed 19 of its 20 degrees.
    EXPECT_GT(Angle(tilt.Up(), axis::up), slope - 1.0f) << "off screen it keeps its lean";

    // The camera takes up the same view of the body in its new place, and the lean has to go.
    eye.SetPose({100, 3, -12}, LookRotation({0, -0.2f, 1}));
    world.RunFor(3.0f);
    EXPECT_NEAR(Angle(tilt.Up(), axis::up), 0.0f, 1.0f);
}

} // namespace
} // namespace vorrel::Pastora
