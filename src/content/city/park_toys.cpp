#include "content/city/park_toys.h"

#include "content/city/city_places.h"
#include "content/models/palette.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "game/mechanisms/props/door_opener.h"
#include "game/mechanisms/props/heli_rotor.h"
#include "game/mechanisms/props/hyper_cube_projector.h"
#include "game/mechanisms/props/trampoline.h"
#include "kits/modelling/model_builder.h"

namespace vorrel::city {
namespace {

using namespace palette;

constexpr float trampolineRadius = 1.5f;
constexpr float matHeight = 0.75f;
constexpr Vec3 shedSize{2.4f, 2.4f, 2.4f};
constexpr float doorWidth = 1.1f;
constexpr float doorHeight = 1.9f;
constexpr float tesseractScale = 0.12f; ///< Keeps the projection a few metres across.

void AddMesh(SceneObject& object, MeshPtr mesh)
{
    object.Add<MeshRenderer>().mesh = std::move(mesh);
}

void AddTrampoline(Scene& scene, const Place& at)
{
    SceneObject& trampoline = scene.Add("Trampoline", at.position, at.Rotation());
    ModelBuilder b;
    b.Use(blue).Lathe(
        {{trampolineRadius - 0.12f, matHeight - 0.02f}, {trampolineRadius - 0.12f, matHeight}, {0, matHeight}}, 16);
    b.Use(red).Lathe({{trampolineRadius + 0.1f, matHeight - 0.1f},
                      {trampolineRadius + 0.1f, matHeight + 0.05f},
                      {trampolineRadius - 0.12f, matHeight + 0.05f},
                      {trampolineRadius - 0.12f, matHeight - 0.1f},
                      {trampolineRadius + 0.1f, matHeight - 0.1f}},
                     16);
    for (int leg = 0; leg < 6; ++leg) {
        const Vec3 out = Yaw(60.0f * float(leg)) * Vec3(0, 0, trampolineRadius);
        b.Use(steel).Rod(out + Vec3(0, matHeight - 0.1f, 0), out * 1.05f, 0.05f, 0.05f, 4);
    }
    AddMesh(trampoline, b.Finish());
    auto& mat = trampoline.Add<BoxCollider>();
    mat.centre = {0, matHeight * 0.5f, 0};
    mat.size = {trampolineRadius * 1.8f, matHeight, trampolineRadius * 1.8f};
    trampoline.Add<Trampoline>().force = 500.0f; // A landing deer goes up about twice its height.
}

void AddToyHelicopter(Scene& scene, const Place& at)
{
    SceneObject& toy = scene.Add("Toy Helicopter", at.position, at.Rotation());
    ModelBuilder b;
    b.Use(steel).Rod({}, {0, 0.6f, 0}, 0.06f, 0.06f, 5);
    b.Use(yellow).Ellipsoid({0, 1.0f, 0}, {0.45f, 0.42f, 0.6f}, 8);
    b.Use(glass).Ellipsoid({0, 1.1f, 0.35f}, {0.32f, 0.25f, 0.28f}, 6);
    b.Use(yellow).Rod({0, 1.05f, -0.5f}, {0, 1.2f, -1.4f}, 0.12f, 0.06f, 5);
    b.Use(red).Box({0, 1.3f, -1.4f}, {0.05f, 0.35f, 0.25f});
    b.Mirrored([&](int) {
        b.Use(white).Ellipsoid({0.18f, 1.18f, 0.55f}, Vec3(0.08f), 6);
        b.Use(ink).Ellipsoid({0.19f, 1.19f, 0.61f}, Vec3(0.045f), 5);
        b.Use(steel).Rod({0.3f, 0.55f, 0.35f}, {0.3f, 0.55f, -0.35f}, 0.04f, 0.04f, 4);
    });
    b.Use(steel).Rod({0, 1.4f, 0}, {0, 1.55f, 0}, 0.04f, 0.04f, 4);
    AddMesh(toy, b.Finish());
    toy.Add<BoxCollider>().size = {0.9f, 1.4f, 1.2f};

    SceneObject& rotor = toy.AddChild("Rotor", {0, 1.55f, 0});
    ModelBuilder blades;
    blades.Use(red).Box({}, {2.2f, 0.03f, 0.16f}).Box({}, {0.16f, 0.03f, 2.2f});
    AddMesh(rotor, blades.Finish());
    rotor.Add<HeliRotor>();
}

void AddShed(Scene& scene, const Place& at)
{
    SceneObject& shed = scene.Add("Garden Shed", at.position, at.Rotation());
    const float half = shedSize.x * 0.5f, side = (shedSize.x - doorWidth) * 0.5f;
    ModelBuilder b;
    b.Use(leaf.Shaded(0.8f))
        .Box({0, shedSize.y * 0.5f, -half + 0.05f}, {shedSize.x, shedSize.y, 0.1f})
        .Box({-half + 0.05f, shedSize.y * 0.5f, 0}, {0.1f, shedSize.y, shedSize.z})
        .Box({half - 0.05f, shedSize.y * 0.5f, 0}, {0.1f, shedSize.y, shedSize.z});
    for (float x : {-1.0f, 1.0f})
        b.Box({x * (half - side * 0.5f), shedSize.y * 0.5f, half - 0.05f}, {side, shedSize.y, 0.1f});
    b.Box({0, (shedSize.y + doorHeight) * 0.5f, half - 0.05f}, {doorWidth, shedSize.y - doorHeight, 0.1f});
    b.Use(red).Box({0, shedSize.y + 0.1f, 0}, {shedSize.x + 0.3f, 0.2f, shedSize.z + 0.3f}, 0.05f);
    AddMesh(shed, b.Finish());
    const auto wall = [&](const Vec3& centre, const Vec3& size) {
        auto& collider = shed.AddChild("Wall", centre).Add<BoxCollider>();
        collider.size = size;
    };
    wall({0, shedSize.y * 0.5f, -half + 0.05f}, {shedSize.x, shedSize.y, 0.1f});
    wall({-half + 0.05f, shedSize.y * 0.5f, 0}, {0.1f, shedSize.y, shedSize.z});
    wall({half - 0.05f, shedSize.y * 0.5f, 0}, {0.1f, shedSize.y, shedSize.z});
    for (float x : {-1.0f, 1.0f})
        wall({x * (half - side * 0.5f), shedSize.y * 0.5f, half - 0.05f}, {side, shedSize.y, 0.1f});
    wall({0, shedSize.y + 0.1f, 0}, {shedSize.x, 0.2f, shedSize.z});

    // The hinge stands on the doorway's left post; at rest its roll of -90 is undone by the leaf.
    SceneObject& hinge = shed.AddChild("Door Hinge", {-doorWidth * 0.5f, 0, half}, Euler(0, 0, -90));
    SceneObject& leafObject = hinge.AddChild("Door", {}, Inverse(Euler(0, 0, -90)));
    ModelBuilder door;
    door.Use(wood).Box({doorWidth * 0.5f, doorHeight * 0.5f, 0}, {doorWidth - 0.04f, doorHeight - 0.02f, 0.06f});
    door.Use(yellow).Ellipsoid({doorWidth - 0.15f, doorHeight * 0.5f, 0.06f}, Vec3(0.05f), 5);
    AddMesh(leafObject, door.Finish());

    SceneObject& doorway = shed.AddChild("Doorway", {0, doorHeight * 0.5f, half});
    doorway.SetLayer(Layer::Zone);
    auto& volume = doorway.Add<BoxCollider>();
    volume.size = {doorWidth, doorHeight, 1.6f};
    volume.SetTrigger(true);
    doorway.Add<DoorOpener>().doorBoneTra = hinge;
}

void AddTesseract(Scene& scene, const Vec3& centre)
{
    SceneObject& root = scene.Add("Tesseract", centre);
    auto& projector = root.Add<HyperCubeProjector>();
    projector.k = 16.0f * tesseractScale;
    for (int i = 0; i < 32; ++i) {
        auto& line = root.AddChild("Edge " + std::to_string(i + 1)).Add<LineRenderer>();
        line.startWidth = line.endWidth = 0.07f;
        line.startColor = i < 8 ? magenta : cyan;
        line.endColor = i < 8 ? cyan : magenta;
        line.blending = Blending::Additive;
        projector.Lines.push_back(line);
    }
}

} // namespace

void AddParkToys(Scene& scene)
{
    const Place& middle = place::playground;
    AddTrampoline(scene, middle.Offset({7.0f, 0, -2.5f}));
    AddToyHelicopter(scene, middle.Offset({-1.5f, 0, 6.5f}, 20.0f));
    AddShed(scene, middle.Offset({-7.5f, 0, -7.5f}, 45.0f)); // Its door faces the middle of the playground.
    // Over the cube booth, shifted back by where the projection's middle falls.
    AddTesseract(scene, place::cubePuzzleDoor.position + Vec3(-2.0f * 16.0f * tesseractScale, 10.0f, -3.5f));
}

} // namespace vorrel::city
