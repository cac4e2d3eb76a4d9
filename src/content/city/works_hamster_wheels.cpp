/*
 * Builds the two hamster-wheel power sources: a fixed stand, a wheel turning on it, a hamster
 * inside and a cable to the plant's wall. The mesh functions only sculpt shapes, each in its own
 * local frame, and AddHamsterWheel fits them together by the shared wheel and axle constants. The
 * hamster's destructible component is handed the wheel's rotation and the cable, which ties the
 * three together.
 */
#include "content/city/works_hamster_wheels.h"

#include "content/city/city_places.h"
#include "content/city/power_cable.h"
#include "content/models/palette.h"
#include "content/templates/destructible.h"
#include "engine/physics/collider.h"
#include "game/world/destructibles/hamster_has_health_bar.h"
#include "kits/auto_rotate/auto_rotate.h"
#include "kits/modelling/model_builder.h"

namespace vorrel::city {
namespace {

using namespace palette;

constexpr float wheelRadius = 1.7f;
constexpr float wheelWidth = 1.4f;
// Keeps the rim off the plinth: the rim's outer radius is 1.78, so it comes down to 1.95 - 1.78 =
// 0.17, just over the plinth's top at 0.16.
constexpr float axleHeight = wheelRadius + 0.25f;
constexpr int rungs = 18;
// At a radius of 1.7 this moves the rungs at about 3.3 units a second.
constexpr float wheelSpeed = 110.0f; ///< Degrees a second: a brisk run.

/// A golden hamster, about a metre long, facing +z with its feet at the origin.
MeshPtr HamsterMesh()
{
    const Color fur = Lerp(orange, sand, 0.45f);
    ModelBuilder b;
    b.Use(fur).Ellipsoid({0, 0.45f, -0.05f}, {0.42f, 0.4f, 0.52f}, 9);
    b.Use(cream).Ellipsoid({0, 0.33f, 0.05f}, {0.32f, 0.28f, 0.42f}, 8);
    b.Use(fur).Ellipsoid({0, 0.72f, 0.42f}, {0.3f, 0.28f, 0.3f}, 9);
    b.Use(cream).Ellipsoid({0, 0.62f, 0.6f}, {0.2f, 0.14f, 0.14f}, 7);
    b.Use(pink).Ellipsoid({0, 0.7f, 0.71f}, {0.05f, 0.04f, 0.04f}, 5);
    b.Mirrored([&](int) {
        b.Use(cream).Ellipsoid({0.2f, 0.62f, 0.52f}, {0.13f, 0.12f, 0.12f}, 6);
        b.Use(fur).Ellipsoid({0.2f, 0.98f, 0.34f}, {0.1f, 0.11f, 0.05f}, 6);
        b.Use(pink).Ellipsoid({0.2f, 0.98f, 0.37f}, {0.06f, 0.07f, 0.03f}, 5);
        b.Use(white).Ellipsoid({0.14f, 0.8f, 0.64f}, Vec3(0.07f), 6);
        b.Use(ink).Ellipsoid({0.15f, 0.81f, 0.69f}, Vec3(0.045f), 5);
        b.Use(pink).Ellipsoid({0.18f, 0.06f, 0.3f}, {0.08f, 0.06f, 0.12f}, 5);
        b.Ellipsoid({0.22f, 0.06f, -0.38f}, {0.09f, 0.06f, 0.14f}, 5);
    });
    b.Use(pink).Ellipsoid({0, 0.35f, -0.56f}, {0.05f, 0.05f, 0.08f}, 4);
    return b.Finish();
}

/// The wheel, turning about its own x: two rims with rungs between them, and spokes to the hub.
MeshPtr WheelMesh()
{
    ModelBuilder b;
    for (float side : {-0.5f, 0.5f}) {
        // A lathe profile turns about y, so the quarter turn about z lays the rim's axis along x.
        // The last point repeats the first to close the ring's section.
        b.At({side * wheelWidth, 0, 0}, Euler(0, 0, 90), [&] {
            b.Use(red).Lathe({{wheelRadius + 0.08f, -0.05f},
                              {wheelRadius + 0.08f, 0.05f},
                              {wheelRadius - 0.05f, 0.05f},
                              {wheelRadius - 0.05f, -0.05f},
                              {wheelRadius + 0.08f, -0.05f}},
                             24);
        });
        // Each rod spans the whole diameter, so four of them, 45 degrees apart, make eight spokes.
        for (int spoke = 0; spoke < 4; ++spoke) {
            const Quat turn = AngleAxis(45.0f * float(spoke), axis::right);
            b.Use(steel).Rod(Vec3(side * wheelWidth, 0, 0) + turn * Vec3(0, -wheelRadius, 0),
                             Vec3(side * wheelWidth, 0, 0) + turn * Vec3(0, wheelRadius, 0), 0.04f, 0.04f, 4);
        }
    }
    for (int rung = 0; rung < rungs; ++rung) {
        const Vec3 at = AngleAxis(360.0f / float(rungs) * float(rung), axis::right) * Vec3(0, -wheelRadius, 0);
        b.Use(yellow).Rod({-wheelWidth * 0.5f, at.y, at.z}, {wheelWidth * 0.5f, at.y, at.z}, 0.05f, 0.05f, 4);
    }
    b.Use(slate).Rod({-wheelWidth * 0.5f - 0.1f, 0, 0}, {wheelWidth * 0.5f + 0.1f, 0, 0}, 0.12f, 0.12f, 8);
    return b.Finish();
}

/// Two A-frames that hold the axle, on a low plinth.
MeshPtr StandMesh()
{
    ModelBuilder b;
    b.Use(slate).Box({0, 0.08f, 0}, {wheelWidth + 1.2f, 0.16f, 2.6f}, 0.04f);
    b.Mirrored([&](int) {
        // Half the width, 0.7, plus 0.3 puts the frames at x = 1. AddHamsterWheel repeats this sum
        // for their colliders, so change both together.
        const float x = wheelWidth * 0.5f + 0.3f;
        b.Use(teal)
            .Rod({x, 0.16f, -1.1f}, {x, axleHeight, 0}, 0.08f, 0.07f, 5)
            .Rod({x, 0.16f, 1.1f}, {x, axleHeight, 0}, 0.08f, 0.07f, 5);
        b.Use(steel).Ellipsoid({x, axleHeight, 0}, Vec3(0.15f), 6);
    });
    return b.Finish();
}

void AddHamsterWheel(Scene& scene, const Place& at, const Vec3& plantWall, const MaterialPtr& lit)
{
    SceneObject& stand = scene.Add("Hamster Wheel", at.position, at.Rotation());
    stand.Add<MeshRenderer>().mesh = StandMesh();
    for (float side : {-1.0f, 1.0f}) {
        auto& frame =
            stand.AddChild("Frame", {side * (wheelWidth * 0.5f + 0.3f), axleHeight * 0.5f, 0}).Add<BoxCollider>();
        frame.size = {0.2f, axleHeight, 2.2f};
    }
    SceneObject& wheel = stand.AddChild("Wheel", {0, axleHeight, 0});
    wheel.Add<MeshRenderer>().mesh = WheelMesh();
    auto& turning = wheel.Add<AutoRotate>();
    turning.around = axis::right;
    turning.speed = wheelSpeed;

    // Added to the scene, not under the wheel, so it stays upright while the wheel turns. Its feet
    // are at 1.95 - 1.7 + 0.06 = 0.31, just above the lowest rung's top at 0.3.
    SceneObject& hamster =
        scene.Add("Hamster", at.Offset({0, axleHeight - wheelRadius + 0.06f, 0}).position, at.Rotation());
    hamster.Add<MeshRenderer>().mesh = HamsterMesh();
    auto& body = hamster.Add<BoxCollider>();
    // Covers the body from the feet up to 1.0; the ear tips, at 1.09, stick out.
    body.centre = {0, 0.5f, 0.05f};
    body.size = {0.8f, 1.0f, 1.3f};
    auto& runner = MakeDestructible<HamsterHasHealthBar>(hamster, {.durability = 1.0f});
    runner.autoRotate = turning;
    // The cable's near end is offset along the world's axes, so it does not turn with the place's
    // heading.
    runner.Cables.push_back(AddPowerCable(scene, "Hamster Cable", at.position + Vec3(0, 0, -2.0f), plantWall, lit));
}

} // namespace

void AddWorksHamsterWheels(Scene& scene)
{
    const MaterialPtr lit = GlowingMaterial(Color::White(), 1.0f);
    // Source 0 belongs to the capstan. The wall ends at x 0 and 6 carry on from the capstan
    // cable's -6, so the three cables arrive 6 apart.
    AddHamsterWheel(scene, place::powerSources[1], place::powerPlant.position + Vec3(0, 0, 8.0f), lit);
    AddHamsterWheel(scene, place::powerSources[2], place::powerPlant.position + Vec3(6.0f, 0, 8.0f), lit);
}

} // namespace vorrel::city
