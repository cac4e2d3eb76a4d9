#include "content/city/city_skies.h"

#include "content/city/city_places.h"
#include "content/creatures/bestiary.h"
#include "content/models/palette.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "game/mechanisms/props/animator_starters.h"
#include "game/mechanisms/props/heli_rotor.h"
#include "game/mechanisms/props/simple_forward.h"
#include "game/minigames/cameras/camera_follow.h"
#include "game/minigames/cameras/random_camera_rotation.h"
#include "game/minigames/cameras/view.h"
#include "game/player/vorrel_manager.h"
#include "kits/modelling/model_builder.h"

namespace vorrel::city {
namespace {

using namespace palette;

constexpr float blimpHeight = 75.0f;
constexpr float blimpSpeed = 2.5f;   ///< m/s.
constexpr float blimpRound = 110.0f; ///< Metres from the square to its course, which passes over every district.
constexpr float droneHeight = 16.0f; ///< Over the shops and houses, low enough to be seen from the street.
constexpr Vec2 droneOffset{-8.0f, 16.0f};
constexpr float helicopterRadius = 28.0f; ///< Round the middle of the square, clear of the towers' blocks.
constexpr float helicopterHeight = 46.0f;
constexpr float helicopterTurn = 12.0f; ///< Degrees a second round the square: a lap in half a minute.
constexpr float dragonHeight = 38.0f;
constexpr float dragonCircle = 22.0f;

void AddMesh(SceneObject& object, MeshPtr mesh)
{
    auto& renderer = object.Add<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.castsShadow = false; // So high up, its shadow would be a blot that wanders over the streets.
}

/// Striped envelope, fins, a gondola and a banner, nose along +Z.
MeshPtr Blimp()
{
    ModelBuilder b;
    b.Loft({{{0, 0, -9.0f}, Vec2(0.3f), white},
            {{0, 0, -6.5f}, Vec2(2.6f), red},
            {{0, 0, -3.0f}, Vec2(3.6f), white},
            {{0, 0, 1.0f}, Vec2(3.8f), red},
            {{0, 0, 5.0f}, Vec2(3.3f), white},
            {{0, 0, 7.6f}, Vec2(1.8f), red},
            {{0, 0, 8.8f}, Vec2(0.2f), white}},
           {.sides = 10, .smoothing = 1});
    for (float turn : {0.0f, 90.0f, 180.0f, 270.0f})
        b.At({0, 0, -7.2f}, Euler(0, 0, turn), [&] { b.Use(blue).Box({0, 2.6f, 0}, {0.2f, 2.4f, 2.2f}, 0.05f); });
    b.Use(cream).Box({0, -4.1f, 0.5f}, {1.4f, 0.9f, 3.2f}, 0.2f);
    b.Use(glass).Box({0, -4.0f, 2.1f}, {1.2f, 0.5f, 0.1f});
    b.Use(yellow).Box({3.7f, -0.3f, 0.5f}, {0.1f, 1.6f, 6.0f}).Box({-3.7f, -0.3f, 0.5f}, {0.1f, 1.6f, 6.0f});
    return b.Finish();
}

void AddBlimp(Scene& scene)
{
    // South of the square, heading east and always turning a little to its left, so that it goes round the city
    // on one wide course and comes back over the same streets about every four and a half minutes.
    SceneObject& blimp = scene.Add("Blimp", {0, blimpHeight, -blimpRound}, Yaw(east));
    AddMesh(blimp, Blimp());
    blimp.Add<SimpleForward>().speed = {0, 0, blimpSpeed};
    blimp.Add<HeliRotor>().rotateVector = {0, -glm::degrees(blimpSpeed / blimpRound), 0};
    SceneObject& propeller = blimp.AddChild("Propeller", {0, -4.1f, -1.3f}, Euler(90, 0, 0));
    ModelBuilder p;
    p.Use(ink).Box({}, {1.6f, 0.05f, 0.18f});
    AddMesh(propeller, p.Finish());
    propeller.Add<HeliRotor>().rotateVector = {0, 720, 0};
}

/// Four rotors round a body with a lens under it that turns to what it films.
void AddNewsDrone(Scene& scene, SceneObject& deer)
{
    const Vec3 over = deer.Position() + Vec3(droneOffset.x, 0, droneOffset.y);
    SceneObject& drone = scene.Add("News Drone", {over.x, droneHeight, over.z});
    ModelBuilder b;
    b.Use(white).Box({0, 0, 0}, {0.9f, 0.35f, 0.9f}, 0.1f);
    b.Use(red).Box({0, 0.2f, 0}, {0.5f, 0.1f, 0.5f}, 0.03f);
    for (float turn : {45.0f, 135.0f, 225.0f, 315.0f})
        b.Use(steel).Rod({}, Yaw(turn) * Vec3(0, 0.05f, 1.1f), 0.06f, 0.05f, 4);
    AddMesh(drone, b.Finish());
    for (float turn : {45.0f, 135.0f, 225.0f, 315.0f}) {
        SceneObject& rotor = drone.AddChild("Rotor", Yaw(turn) * Vec3(0, 0.15f, 1.1f));
        ModelBuilder blades;
        blades.Use(ink).Box({}, {0.9f, 0.02f, 0.1f});
        AddMesh(rotor, blades.Finish());
        rotor.Add<HeliRotor>().rotateVector = {0, turn < 180 ? 900.0f : -900.0f, 0};
    }
    drone.Add<CameraFollow>().target = deer;

    SceneObject& lens = drone.AddChild("Lens", {0, -0.35f, 0});
    ModelBuilder l;
    l.Use(ink).Ellipsoid({}, Vec3(0.22f), 6);
    l.Use(Paint(glass, 1.0f)).Rod({0, 0, 0.1f}, {0, 0, 0.32f}, 0.12f, 0.14f, 8);
    l.Use(Paint(red, 1.0f, 1.0f)).Ellipsoid({0.16f, 0.1f, 0.05f}, Vec3(0.04f), 4); // It is on air.
    AddMesh(lens, l.Finish());
    lens.Add<Test::View>().Target = deer;
}

/// Blue and white, nose along +Z, with its main rotor on top and a tail rotor.
MeshPtr PoliceHelicopter()
{
    ModelBuilder b;
    b.Loft({{{0, 0.1f, -1.4f}, {0.8f, 0.9f}, policeBlue},
            {{0, 0, 0.0f}, {1.0f, 1.1f}},
            {{0, -0.1f, 1.2f}, {0.8f, 0.9f}, white},
            {{0, -0.2f, 1.8f}, {0.3f, 0.4f}}},
           {.sides = 8, .smoothing = 1});
    b.Use(glass).Ellipsoid({0, 0.1f, 1.3f}, {0.6f, 0.5f, 0.5f}, 6);
    b.Use(policeBlue).Rod({0, 0.25f, -1.4f}, {0, 0.5f, -4.2f}, 0.3f, 0.12f, 6);
    b.Use(white).Box({0, 0.85f, -4.2f}, {0.08f, 0.8f, 0.6f});
    b.Use(yellow).Box({0.71f, 0.05f, 0.1f}, {0.04f, 0.35f, 1.2f}).Box({-0.71f, 0.05f, 0.1f}, {0.04f, 0.35f, 1.2f});
    b.Mirrored([&](int) {
        b.Use(steel).Rod({0.7f, -1.1f, -0.9f}, {0.7f, -1.1f, 1.2f}, 0.06f, 0.06f, 4);
        b.Rod({0.6f, -0.8f, 0.6f}, {0.7f, -1.1f, 0.6f}, 0.04f, 0.04f, 3);
        b.Rod({0.6f, -0.8f, -0.5f}, {0.7f, -1.1f, -0.5f}, 0.04f, 0.04f, 3);
    });
    b.Use(red).Ellipsoid({0.3f, 1.05f, 0}, Vec3(0.1f), 4);
    b.Use(blue).Ellipsoid({-0.3f, 1.05f, 0}, Vec3(0.1f), 4);
    b.Use(steel).Rod({0, 0.9f, 0}, {0, 1.25f, 0}, 0.07f, 0.07f, 5);
    return b.Finish();
}

void AddPoliceHelicopter(Scene& scene)
{
    // It circles the world's middle, which is the square. Its object faces the middle, and the helicopter sits
    // across that, nose along the way it flies and banked into the turn by the object's look down.
    SceneObject& orbit = scene.Add("Police Helicopter", {helicopterRadius, helicopterHeight, 0});
    orbit.Add<RandomCameraRotation>().speed = helicopterTurn;
    SceneObject& body = orbit.AddChild("Body", {}, Yaw(-90));
    AddMesh(body, PoliceHelicopter());
    SceneObject& rotor = body.AddChild("Main Rotor", {0, 1.27f, 0});
    ModelBuilder blades;
    blades.Use(ink).Box({}, {7.0f, 0.04f, 0.28f}).Box({}, {0.28f, 0.04f, 7.0f});
    AddMesh(rotor, blades.Finish());
    rotor.Add<HeliRotor>().rotateVector = {0, 700, 0};
    SceneObject& tail = body.AddChild("Tail Rotor", {0.16f, 0.85f, -4.2f});
    ModelBuilder t;
    t.Use(ink).Box({}, {0.03f, 1.2f, 0.12f});
    AddMesh(tail, t.Finish());
    tail.Add<HeliRotor>().rotateVector = {900, 0, 0};
}

/// It circles on a pivot over the farm, flying slowly enough to seem to glide.
void AddGlidingDragon(Scene& scene)
{
    const Vec3 middle = Vec3(block::farm.area.Centre().x, dragonHeight, block::farm.area.Centre().y);
    SceneObject& pivot = scene.Add("Dragon Circle", middle);
    pivot.Add<HeliRotor>().rotateVector = {0, -14.0f, 0};
    // Nose along the way it goes round, leaning a little into the turn.
    SceneObject& dragon = pivot.AddChild("Gliding Dragon", {dragonCircle, 0, 0}, Euler(0, 0, 12));
    AddShowDragon(dragon);
    dragon.Add<Fly>();
    dragon.Add<AnimSpeed>();
}

} // namespace

void AddCitySkies(Scene& scene)
{
    AddBlimp(scene);
    AddPoliceHelicopter(scene);
    AddGlidingDragon(scene);
    if (VorrelManager* hub = FindFirst<VorrelManager>()) {
        if (SceneObject* deer = hub->Object().FindChild("Deer"))
            AddNewsDrone(scene, *deer);
    }
}

} // namespace vorrel::city
