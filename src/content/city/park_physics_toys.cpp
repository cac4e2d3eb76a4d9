#include "content/city/park_physics_toys.h"

#include "content/city/city_places.h"
#include "content/city/toy_parts.h"
#include "content/effects/layers.h"
#include "content/models/palette.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/visibility_notifier.h"
#include "game/mechanisms/props/physics_toys.h"
#include "game/player/combat/destroy_after.h"
#include "kits/modelling/model_builder.h"

namespace vorrel::city {
namespace {

using namespace palette;

constexpr float poolRadius = 2.2f;
constexpr float poolDepth = 0.5f;

/// An upright capsule standing on the object's origin, with a body of the given mass.
Rigidbody& StandingBody(SceneObject& object, float radius, float height, float mass)
{
    auto& collider = object.Add<CapsuleCollider>();
    collider.radius = radius;
    collider.height = height;
    collider.centre = {0, height * 0.5f, 0};
    Rigidbody& body = object.Add<Rigidbody>();
    body.SetMass(mass);
    return body;
}

/// A paddling pool with a rubber duck that bobs on its water and drifts into the rim.
void AddPoolAndDuck(Scene& scene, const Place& at)
{
    SceneObject& pool = scene.Add("Paddling Pool", at.position, at.Rotation());
    ModelBuilder b;
    b.Use(blue).Lathe(
        {{poolRadius, 0}, {poolRadius, poolDepth}, {poolRadius - 0.25f, poolDepth}, {poolRadius - 0.25f, 0}}, 16);
    b.Use(Paint(sea, 0.2f)).Lathe({{poolRadius - 0.25f, poolDepth * 0.7f}, {0, poolDepth * 0.7f}}, 16);
    AddMesh(pool, b.Finish());
    for (int side = 0; side < 8; ++side) {
        SceneObject& rim = pool.AddChild("Rim", Yaw(45.0f * float(side)) * Vec3(0, poolDepth, poolRadius - 0.1f),
                                         Yaw(45.0f * float(side)));
        rim.Add<BoxCollider>().size = {1.9f, poolDepth * 2.0f, 0.25f};
    }

    SceneObject& duck = scene.Add("Rubber Duck", at.Offset({0, poolDepth, 0}).position);
    ModelBuilder d;
    d.Use(yellow).Ellipsoid({0, 0, 0}, {0.25f, 0.18f, 0.32f}, 8).Ellipsoid({0, 0.25f, 0.15f}, Vec3(0.15f), 8);
    d.Use(orange).Ellipsoid({0, 0.22f, 0.32f}, {0.08f, 0.035f, 0.09f}, 5);
    ToyEyes(d, {0.07f, 0.3f, 0.26f}, 0.04f);
    AddMesh(duck, d.Finish());
    duck.Add<SphereCollider>().radius = 0.25f;
    Rigidbody& body = duck.Add<Rigidbody>();
    body.SetMass(0.5f);
    body.SetDrag(1.5f, 1.0f);
    duck.Add<Floating>().waterHeight = at.position.y + poolDepth * 0.7f;
}

/// A spinning top that spins whenever the camera is near enough to see it.
void AddTop(Scene& scene, const Place& at)
{
    SceneObject& top = scene.Add("Spinning Top", at.position + Vec3(0, 0.05f, 0));
    ModelBuilder b;
    b.Use(red).Lathe({{0, 0}, {0.45f, 0.35f}, {0.5f, 0.45f}, {0.1f, 0.6f}, {0, 0.6f}}, 8);
    b.Use(yellow).Lathe({{0.46f, 0.36f}, {0.51f, 0.42f}, {0.3f, 0.54f}}, 8);
    b.Use(wood).Rod({0, 0.6f, 0}, {0, 0.85f, 0}, 0.05f, 0.04f, 5);
    ToyEyes(b, {0.15f, 0.48f, 0.32f}, 0.06f);
    AddMesh(top, b.Finish());
    Rigidbody& body = StandingBody(top, 0.45f, 0.9f, 2.0f);
    body.SetFreeAxes({0, 1, 0}, {0, 1, 0}); // A top that stays upright; only its spin is free.
    body.SetMaxAngularSpeed(30.0f);
    top.Add<VisibilityNotifier>();
    top.Add<RoundPlay>().force = 30.0f;
}

/// A striped roller on a frame that turns as if a belt ran over it at two metres a second.
void AddRoller(Scene& scene, const Place& at)
{
    SceneObject& frame = scene.Add("Roller Frame", at.position, at.Rotation());
    ModelBuilder f;
    for (float x : {-1.0f, 1.0f})
        f.Use(steel).Rod({x * 0.9f, 0, 0}, {x * 0.9f, 0.55f, 0}, 0.05f, 0.05f, 5);
    AddMesh(frame, f.Finish());
    SceneObject& roller = frame.AddChild("Roller", {0, 0.55f, 0});
    ModelBuilder b;
    for (int band = 0; band < 6; ++band) {
        const float x = -0.8f + 0.2667f * float(band);
        b.Use(band % 2 ? white : teal).At({x + 0.133f, 0, 0}, Euler(0, 0, 90), [&] {
            b.Lathe({{0.3f, -0.133f}, {0.3f, 0.133f}}, 10);
        });
    }
    b.Use(ink).Box({0, 0.3f, 0}, {1.6f, 0.02f, 0.06f});
    AddMesh(roller, b.Finish());
    auto& collider = roller.Add<CapsuleCollider>();
    collider.radius = 0.3f;
    collider.height = 1.6f;
    collider.along = CapsuleCollider::Axis::X;
    roller.Add<Rigidbody>();
    auto& spin = roller.Add<Roller>();
    spin.radius = 0.3f;
    spin.tangentSpeed = 2.0f;
}

/// A toy rocket standing on its fins that lifts off while any key is held, and settles back when all are let go.
void AddRocket(Scene& scene, const Place& at)
{
    SceneObject& rocket = scene.Add("Toy Rocket", at.position + Vec3(0, 0.05f, 0), at.Rotation());
    ModelBuilder b;
    b.Use(white).Lathe({{0, 0.2f}, {0.22f, 0.25f}, {0.25f, 1.1f}, {0.12f, 1.45f}, {0, 1.6f}}, 8);
    b.Use(red).Lathe({{0.2f, 1.25f}, {0.15f, 1.42f}, {0, 1.6f}}, 8);
    for (int fin = 0; fin < 3; ++fin)
        b.Use(red).At({}, Yaw(120.0f * float(fin)), [&] { b.Box({0, 0.3f, 0.3f}, {0.04f, 0.45f, 0.25f}); });
    b.Use(glass).Ellipsoid({0, 0.95f, 0.22f}, {0.1f, 0.1f, 0.05f}, 6);
    ToyEyes(b, {0.08f, 1.2f, 0.2f}, 0.05f);
    AddMesh(rocket, b.Finish());
    Rigidbody& body = StandingBody(rocket, 0.3f, 1.6f, 3.0f);
    body.SetDrag(0.6f, 2.0f);
    auto& force = rocket.Add<RocketForce>();
    force.head = rocket.AddChild("Nose", {0, 1.6f, 0});
    force.force = 7.0f; // Barely more than its weight: it hops and hovers instead of leaving the park.
    force.partcile = &effects::AddSystem(rocket.AddChild("Exhaust", {0, 0.15f, 0}),
                                         {.rate = 60.0f,
                                          .direction = -axis::up,
                                          .angle = {0.0f, 15.0f},
                                          .lifetime = {0.3f, 0.6f},
                                          .speed = {2.0f, 4.0f},
                                          .size = {0.12f, 0.25f},
                                          .colors = {yellow, orange, white}},
                                         {.loops = true, .waitsForPlay = true});
}

/// A big milk carton: whatever stands beside it while a key is held (a stick pushed too) is blown away.
void AddMilkPusher(Scene& scene, const Place& at)
{
    SceneObject& carton = scene.Add("Milk Pusher", at.position, at.Rotation());
    ModelBuilder b;
    b.Use(white).Box({0, 0.6f, 0}, {0.7f, 1.2f, 0.7f});
    b.Use(blue).Box({0, 0.6f, 0.36f}, {0.5f, 0.35f, 0.02f});
    b.Use(white).At({0, 1.2f, 0}, Euler(0, 0, 45), [&] { b.Box({}, {0.5f, 0.5f, 0.7f}); });
    ToyEyes(b, {0.13f, 0.95f, 0.36f}, 0.07f);
    AddMesh(carton, b.Finish());
    auto& box = carton.Add<BoxCollider>();
    box.size = {0.7f, 1.4f, 0.7f};
    box.centre = axis::up * 0.7f; // It stands on the sand, not half in it.
    // The blast comes from the carton's foot, so that it throws up and away whoever comes near instead of pressing
    // them into the sand, and reaches no farther than a step, so that it puffs rather than flings.
    SceneObject& blast = carton.AddChild("Blast Zone", {0, 0.1f, 0});
    blast.SetLayer(Layer::Zone);
    auto& zone = blast.Add<SphereCollider>();
    zone.radius = 1.3f;
    zone.SetTrigger(true);
    blast.Add<MilkPusher>().force = 300.0f;
}

/// A gumball tower that drops a ball every tenth of a second while a key is held, and a bird that rides along.
void AddSpawnerAndFollower(Scene& scene, const Place& at)
{
    SceneObject& tower = scene.Add("Ball Spawner", at.position, at.Rotation());
    ModelBuilder b;
    b.Use(red).Rod({}, {0, 1.6f, 0}, 0.35f, 0.3f, 8);
    b.Use(Paint(glass, 0.3f)).Ellipsoid({0, 2.1f, 0}, Vec3(0.5f), 10);
    b.Use(yellow).Ellipsoid({0, 2.62f, 0}, Vec3(0.1f), 6);
    ToyEyes(b, {0.15f, 1.3f, 0.3f}, 0.07f);
    AddMesh(tower, b.Finish());
    auto& towerShape = tower.Add<CapsuleCollider>();
    towerShape.height = 2.6f;
    towerShape.centre = {0, 1.3f, 0};
    SceneObject& chute = tower.AddChild("Chute", {0, 1.0f, 0.7f});

    ModelBuilder ball;
    ball.Use(pink).Ellipsoid({}, Vec3(0.12f), 6);
    MeshPtr ballMesh = ball.Finish();
    auto& spawner = chute.Add<BirthChild>();
    spawner.childTemplate = Template("Gumball", [ballMesh](SceneObject& root) {
        root.Add<MeshRenderer>().mesh = ballMesh;
        root.Add<SphereCollider>().radius = 0.12f;
        root.Add<Rigidbody>().SetMass(0.1f);
        root.Add<DestroyAfter>().seconds = 3.0f; // So that a long press does not bury the playground.
    });

    // A little bird perched on the glass: it keeps its place over the tower when the tower is knocked about.
    SceneObject& bird = scene.Add("Perched Bird", tower.Position() + Vec3(0, 2.75f, 0));
    ModelBuilder p;
    p.Use(blue).Ellipsoid({}, {0.12f, 0.1f, 0.16f}, 6);
    p.Use(orange).Rod({0, 0.02f, 0.14f}, {0, 0.02f, 0.22f}, 0.03f, 0.0f, 4);
    ToyEyes(p, {0.05f, 0.05f, 0.1f}, 0.03f);
    AddMesh(bird, p.Finish());
    bird.Add<RelativePosition>().target = tower;
}

/// A little robot with a booster pack: hold the human button and it flies, A and D burst it sideways.
void AddBoosterRobot(Scene& scene, const Place& at)
{
    SceneObject& robot = scene.Add("Booster Robot", at.position + Vec3(0, 0.05f, 0), at.Rotation());
    ModelBuilder b;
    b.Use(steel).Box({0, 0.5f, 0}, {0.5f, 0.6f, 0.35f}, 0.05f).Box({0, 0.98f, 0}, {0.4f, 0.32f, 0.34f}, 0.05f);
    b.Mirrored([&](int) { b.Use(slate).Rod({0.14f, 0.2f, 0}, {0.14f, 0, 0}, 0.07f, 0.08f, 5); });
    b.Use(red).Box({0, 0.55f, -0.25f}, {0.45f, 0.45f, 0.16f});
    ToyEyes(b, {0.09f, 1.0f, 0.16f}, 0.06f);
    AddMesh(robot, b.Finish());
    auto& collider = robot.Add<BoxCollider>();
    collider.centre = {0, 0.57f, 0};
    collider.size = {0.5f, 1.14f, 0.4f};
    Rigidbody& body = robot.Add<Rigidbody>();
    body.SetMass(4.0f);
    body.SetFreeAxes({1, 1, 1}, {0, 1, 0});
    body.SetDrag(0.3f, 2.0f);

    auto& controller = robot.Add<Test::BoosterController>();
    controller.rigidbody = body;
    controller.boosterForce = 600.0f;
    controller.boosterForce_front = 200.0f;
    controller.boosterForce_jump = 3000.0f;
    for (float x : {-0.13f, 0.13f}) {
        SceneObject& nozzle = robot.AddChild("Nozzle", {x, 0.3f, -0.3f});
        auto& booster = nozzle.Add<Test::Booster>();
        booster.particles.push_back(&effects::AddSystem(nozzle,
                                                        {.rate = 40.0f,
                                                         .direction = -axis::up,
                                                         .angle = {0.0f, 10.0f},
                                                         .lifetime = {0.2f, 0.4f},
                                                         .speed = {2.0f, 3.0f},
                                                         .size = {0.08f, 0.16f},
                                                         .colors = {cyan, white}},
                                                        {.loops = true, .waitsForPlay = true}));
        controller.Boosters.push_back(booster);
    }
    controller.boostExpAt = robot;
    controller.boostExpObj = Template("Booster Burst", [](SceneObject& root) {
        effects::AddSystem(root, {.burst = 20,
                                  .lifetime = {0.3f, 0.5f},
                                  .speed = {1.0f, 3.0f},
                                  .size = {0.1f, 0.2f},
                                  .colors = {cyan, white}});
        root.Add<DestroyAfter>().seconds = 1.0f;
    });
}

} // namespace

void AddParkPhysicsToys(Scene& scene)
{
    const Place& middle = place::playground;
    AddPoolAndDuck(scene, middle.Offset({2.5f, 0, -9.0f}));
    AddTop(scene, middle.Offset({3.0f, 0, 3.0f}));
    AddRoller(scene, middle.Offset({-6.0f, 0, 1.0f}, 90.0f));
    AddRocket(scene, middle.Offset({0.0f, 0, -4.0f}));
    // On open sand east of the middle, clear of the roundabout, of the way into the shed and of the hungry passer-by's
    // corner.
    AddMilkPusher(scene, middle.Offset({3.0f, 0, -1.5f}, 30.0f));
    AddSpawnerAndFollower(scene, middle.Offset({6.5f, 0, -7.5f}, -40.0f));
    AddBoosterRobot(scene, middle.Offset({-3.5f, 0, 4.0f}, 160.0f));
}

} // namespace vorrel::city
