#include "content/city/works_machines.h"

#include "content/city/city_places.h"
#include "content/models/palette.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/mechanisms/props/anime_dash_shake.h"
#include "game/mechanisms/props/bucket_wheel_rotation.h"
#include "game/mechanisms/props/iron_rod.h"
#include "kits/modelling/model_builder.h"

namespace vorrel::city {
namespace {

using namespace palette;

constexpr float wheelRadius = 2.6f;
constexpr int buckets = 8;
constexpr Vec3 wheelHub{0, 3.4f, 5.2f}; ///< At the end of the boom, in the digger's frame.
constexpr float rodPostHeight = 3.2f;

void AddMesh(SceneObject& object, MeshPtr mesh)
{
    object.Add<MeshRenderer>().mesh = std::move(mesh);
}

void AddBox(SceneObject& object, const Vec3& centre, const Vec3& size)
{
    auto& box = object.Add<BoxCollider>();
    box.centre = centre;
    box.size = size;
}

/// Tracks, a turntable, a cab with a face of lamps and a boom that reaches forward to the wheel.
MeshPtr DiggerBody()
{
    ModelBuilder b;
    b.Mirrored([&](int) {
        b.Use(ink).Box({1.3f, 0.45f, 0}, {0.8f, 0.9f, 4.6f}, 0.25f);
        for (float z : {-1.7f, -0.6f, 0.6f, 1.7f})
            b.Use(steel).Rod({1.72f, 0.45f, z}, {1.76f, 0.45f, z}, 0.3f, 0.3f, 8);
    });
    b.Use(slate).Box({0, 1.05f, 0}, {2.6f, 0.3f, 3.6f}, 0.05f);
    b.Use(yellow).Box({0, 1.9f, -0.6f}, {2.8f, 1.4f, 3.0f}, 0.12f);
    b.Use(yellow).Box({0.6f, 3.0f, 0.3f}, {1.3f, 1.0f, 1.2f}, 0.08f);
    b.Use(glass).Box({0.6f, 3.1f, 0.91f}, {1.1f, 0.6f, 0.04f});
    b.Use(white).Ellipsoid({0.3f, 2.5f, 0.92f}, Vec3(0.12f), 5).Ellipsoid({0.9f, 2.5f, 0.92f}, Vec3(0.12f), 5);
    // The boom: two girders up to the wheel's hub, braced.
    b.Mirrored([&](int) {
        b.Use(orange).Rod({0.55f, 2.2f, 0.6f}, wheelHub + Vec3(0.55f, 0, 0), 0.16f, 0.12f, 5);
        b.Use(steel).Rod({0.55f, 3.6f, -1.0f}, wheelHub + Vec3(0.55f, 0.3f, -1.5f), 0.05f, 0.05f, 4);
    });
    b.Use(steel).Rod({0, 2.6f, -1.8f}, {0, 5.2f, -1.2f}, 0.12f, 0.08f, 5);
    b.Use(red).Ellipsoid({0, 5.3f, -1.2f}, Vec3(0.15f), 5);
    return b.Finish();
}

/// The engine house on the digger's back, which rattles.
MeshPtr DiggerEngine()
{
    ModelBuilder b;
    b.Use(orange).Box({0, 0.45f, 0}, {1.8f, 0.9f, 1.2f}, 0.08f);
    for (float x : {-0.55f, 0.0f, 0.55f})
        b.Use(ink).Box({x, 0.62f, 0.61f}, {0.3f, 0.06f, 0.02f});
    b.Use(steel).Rod({0.6f, 0.9f, -0.3f}, {0.6f, 1.7f, -0.3f}, 0.1f, 0.09f, 6);
    b.Use(ink).Rod({0.6f, 1.7f, -0.3f}, {0.6f, 1.75f, -0.3f}, 0.11f, 0.11f, 6);
    return b.Finish();
}

/// A rim with spokes and scoops, turning about its X; the scoops open forward as they come over the top.
MeshPtr BucketWheel()
{
    ModelBuilder b;
    for (float x : {-0.45f, 0.45f}) {
        for (int i = 0; i < buckets * 2; ++i) {
            const Quat from = Euler(float(i) * 360.0f / float(buckets * 2), 0, 0);
            const Quat to = Euler(float(i + 1) * 360.0f / float(buckets * 2), 0, 0);
            b.Use(red).Rod(from * Vec3(x, wheelRadius, 0), to * Vec3(x, wheelRadius, 0), 0.09f, 0.09f, 4);
        }
    }
    b.Use(steel).Rod({-0.7f, 0, 0}, {0.7f, 0, 0}, 0.3f, 0.3f, 8);
    for (int i = 0; i < buckets; ++i) {
        const Quat turn = Euler(float(i) * 360.0f / float(buckets), 0, 0);
        b.Use(red).Rod(turn * Vec3(0, 0.3f, 0), turn * Vec3(0, wheelRadius, 0), 0.07f, 0.06f, 4);
        b.At(turn * Vec3(0, wheelRadius + 0.15f, 0.3f), turn, [&] {
            b.Use(steel).Box({0, 0, 0}, {1.0f, 0.55f, 0.7f}, 0.06f);
            b.Use(ink).Box({0, 0.05f, 0.3f}, {0.86f, 0.42f, 0.12f});
            for (float x : {-0.3f, 0.0f, 0.3f})
                b.Use(white).Rod({x, -0.1f, 0.36f}, {x, -0.1f, 0.55f}, 0.05f, 0.0f, 3); // Teeth.
        });
    }
    return b.Finish();
}

MeshPtr GravelHeap()
{
    ModelBuilder b;
    b.Use(sand.Shaded(0.8f)).Lathe({{3.3f, 0}, {2.4f, 1.2f}, {1.0f, 2.3f}, {0, 2.5f}}, 9);
    b.Use(slate.Shaded(1.2f)).Ellipsoid({2.2f, 0.3f, 2.0f}, {0.9f, 0.5f, 0.8f}, 5);
    b.Use(sand.Shaded(0.7f)).Ellipsoid({-2.4f, 0.4f, 1.4f}, {1.1f, 0.7f, 1.0f}, 5);
    return b.Finish();
}

void AddBucketWheelDigger(Scene& scene, const Place& at)
{
    SceneObject& digger = scene.Add("Bucket Wheel Digger", at.position, at.Rotation());
    AddMesh(digger, DiggerBody());
    AddBox(digger, {0, 1.4f, -0.4f}, {3.4f, 2.8f, 4.6f});

    // The wheel's object carries only its own turn; its pivot holds it at the end of the boom.
    SceneObject& hub = digger.AddChild("Wheel Hub", wheelHub);
    SceneObject& wheel = hub.AddChild("Bucket Wheel");
    AddMesh(wheel, BucketWheel());
    wheel.Add<BucketWheelRotation>().speed = 3.0f; // Turning at a working pace: a scoop every second or so.

    SceneObject& engineSeat = digger.AddChild("Engine Seat", {-0.2f, 2.6f, -1.6f});
    SceneObject& engine = engineSeat.AddChild("Engine");
    AddMesh(engine, DiggerEngine());
    auto& rattle = engineSeat.Add<AnimeDashShake>();
    rattle.Target = engine;
    rattle.Speed = 9.0f;
    rattle.Magnitude = 0.035f;
    rattle.rX = false; // A lurch of a few hundredths of a degree would not show; it shudders in place.
    rattle.rY = false;

    // The heap lies where the wheel bites, a little under its lowest scoops.
    SceneObject& heap = scene.Add("Gravel Heap", at.Offset({0, 0, wheelHub.z + 2.6f}).position);
    AddMesh(heap, GravelHeap());
    AddBox(heap, {0, 1.0f, 0}, {4.0f, 2.0f, 4.0f});
}

/// A post with an iron cross on top that tumbles on every axis at once, humming beside the portal.
void AddIronRodPost(Scene& scene, const Vec3& at, float speed)
{
    SceneObject& post = scene.Add("Iron Rod Post", at);
    ModelBuilder b;
    b.Use(slate).Box({0, 0.15f, 0}, {0.9f, 0.3f, 0.9f}, 0.04f);
    b.Use(steel).Rod({0, 0.3f, 0}, {0, rodPostHeight, 0}, 0.12f, 0.09f, 6);
    b.Use(Paint(cyan, 1.0f, 1.0f)).Ellipsoid({0, rodPostHeight, 0}, Vec3(0.18f), 6);
    AddMesh(post, b.Finish());
    AddBox(post, {0, rodPostHeight * 0.5f, 0}, {0.5f, rodPostHeight, 0.5f});

    SceneObject& rod = post.AddChild("Iron Rod", {0, rodPostHeight + 0.9f, 0});
    ModelBuilder r;
    r.Use(steel.Shaded(0.8f)).Rod({-0.8f, 0, 0}, {0.8f, 0, 0}, 0.07f, 0.07f, 6);
    r.Use(steel.Shaded(0.7f)).Rod({0, -0.55f, 0}, {0, 0.55f, 0}, 0.06f, 0.06f, 6);
    for (float x : {-0.85f, 0.85f})
        r.Use(Paint(magenta, 1.0f, 1.0f)).Ellipsoid({x, 0, 0}, Vec3(0.12f), 5);
    r.Use(Paint(cyan, 1.0f, 1.0f)).Ellipsoid({}, Vec3(0.14f), 5);
    AddMesh(rod, r.Finish());
    rod.Add<IronRod>().speed = speed;
}

} // namespace

void AddWorksMachines(Scene& scene)
{
    AddBucketWheelDigger(scene, OnBlock(-22.5f, -121.0f, south));
    // Behind the portal's frame, one to each side; they turn at different rates so they never tumble in step.
    AddIronRodPost(scene, place::timePortal.Offset({-7.0f, 0, -6.0f}).position, 180.0f);
    AddIronRodPost(scene, place::timePortal.Offset({7.0f, 0, -6.0f}).position, 140.0f);
}

} // namespace vorrel::city
