#include "content/city/park_toys.h"

#include "content/city/city_places.h"
#include "content/effects/layers.h"
#include "content/models/palette.h"
#include "content/sounds/cutscene_sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/constant_scriptable.h"
#include "game/mechanisms/props/bowl_controller.h"
#include "game/mechanisms/props/door_opener.h"
#include "game/mechanisms/props/heli_rotor.h"
#include "game/mechanisms/props/hyper_cube_projector.h"
#include "game/mechanisms/props/trampoline.h"
#include "game/mechanisms/props/ufo_beam.h"
#include "game/mechanisms/props/weapon_attack.h"
#include "kits/modelling/model_builder.h"

namespace vorrel::city {
namespace {

using namespace palette;

constexpr float trampolineRadius = 2.0f; ///< Wide enough to land on from a run at it.
constexpr float matHeight = 0.75f;
// Room for the deer, 1.6 m long, to turn round inside, and a doorway twice its width, so that it need not come at it
// square on. The door is as wide as the doorway and swings in against the wall beside its hinge.
constexpr Vec3 shedSize{3.4f, 2.8f, 3.2f};
constexpr float doorWidth = 1.6f;
constexpr float doorHeight = 2.3f;      ///< Over the antlers.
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
    const float halfWidth = shedSize.x * 0.5f, front = shedSize.z * 0.5f, side = (shedSize.x - doorWidth) * 0.5f;
    constexpr float thickness = 0.1f;
    ModelBuilder b;
    b.Use(leaf.Shaded(0.8f));
    // The walls are drawn in the shed's one mesh, and each stops bodies as an object of its own.
    const auto wall = [&](const Vec3& centre, const Vec3& size) {
        b.Box(centre, size);
        shed.AddChild("Wall", centre).Add<BoxCollider>().size = size;
    };
    wall({0, shedSize.y * 0.5f, -front + thickness * 0.5f}, {shedSize.x, shedSize.y, thickness});
    for (float x : {-1.0f, 1.0f}) {
        wall({x * (halfWidth - thickness * 0.5f), shedSize.y * 0.5f, 0}, {thickness, shedSize.y, shedSize.z});
        wall({x * (halfWidth - side * 0.5f), shedSize.y * 0.5f, front - thickness * 0.5f},
             {side, shedSize.y, thickness});
    }
    wall({0, (shedSize.y + doorHeight) * 0.5f, front - thickness * 0.5f},
         {doorWidth, shedSize.y - doorHeight, thickness});
    b.Use(red).Box({0, shedSize.y + 0.1f, 0}, {shedSize.x + 0.3f, 0.2f, shedSize.z + 0.3f}, 0.05f);
    AddMesh(shed, b.Finish());
    shed.AddChild("Wall", {0, shedSize.y + 0.1f, 0}).Add<BoxCollider>().size = {shedSize.x, 0.2f, shedSize.z};

    // The hinge stands on the doorway's left post; at rest its roll of -90 is undone by the leaf.
    SceneObject& hinge = shed.AddChild("Door Hinge", {-doorWidth * 0.5f, 0, front}, Euler(0, 0, -90));
    SceneObject& leafObject = hinge.AddChild("Door", {}, Inverse(Euler(0, 0, -90)));
    ModelBuilder door;
    door.Use(wood).Box({doorWidth * 0.5f, doorHeight * 0.5f, 0}, {doorWidth - 0.04f, doorHeight - 0.02f, 0.06f});
    door.Use(yellow).Ellipsoid({doorWidth - 0.15f, doorHeight * 0.5f, 0.06f}, Vec3(0.05f), 5);
    AddMesh(leafObject, door.Finish());

    SceneObject& doorway = shed.AddChild("Doorway", {0, doorHeight * 0.5f, front});
    doorway.SetLayer(Layer::Zone);
    auto& volume = doorway.Add<BoxCollider>();
    // A hand narrower than the gap, so that the wall on either side, touching it edge to edge, is never an arrival.
    volume.size = {doorWidth - 0.1f, doorHeight, 1.6f};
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

/// Three dog bowls by the shed; P puts them back however far they were kicked.
void AddBowls(Scene& scene, const Place& at)
{
    ModelBuilder b;
    b.Use(teal).Lathe({{0.18f, 0}, {0.24f, 0.12f}, {0.2f, 0.12f}, {0.15f, 0.03f}, {0, 0.03f}}, 12);
    b.Use(wood).Ellipsoid({0, 0.05f, 0}, {0.13f, 0.03f, 0.13f}, 6);
    const MeshPtr bowlMesh = b.Finish();
    auto& bowls = scene.Add("Bowls", at.position).Add<BowlController>();
    for (int i = 0; i < 3; ++i) {
        SceneObject& bowl = scene.Add("Bowl", at.Offset({0.7f * float(i - 1), 0.02f, 0}).position);
        AddMesh(bowl, bowlMesh);
        auto& collider = bowl.Add<BoxCollider>();
        collider.centre = {0, 0.06f, 0};
        collider.size = {0.46f, 0.12f, 0.46f};
        bowl.Add<Rigidbody>().SetMass(1.0f);
        bowls.BowlObjs.push_back(bowl);
    }
}

/// A bang that reads from across the playground: a white pop at the muzzle, a cloud and a spray of confetti that
/// flies a few metres before it flutters down. Playing the muzzle's system plays the rest with it.
ParticleSystem& AddPopPuff(SceneObject& muzzle)
{
    constexpr effects::SystemStart onShot{.waitsForPlay = true};
    ParticleSystem& pop = effects::AddSystem(muzzle, effects::Flash(Sprite::Burst, white, 1.1f, 0.2f), onShot);
    ParticleSettings cloud = effects::Smoke(6, {white, cream}, 0.45f, 0.7f);
    cloud.direction = axis::forward;
    cloud.angle = {0.0f, 40.0f};
    effects::AddSystem(muzzle.AddChild("Cloud"), cloud, onShot);
    effects::AddSystem(muzzle.AddChild("Confetti"),
                       {.burst = 36,
                        .direction = axis::forward,
                        .angle = {0.0f, 30.0f},
                        .lifetime = {0.9f, 1.4f},
                        .speed = {3.0f, 6.5f},
                        .gravity = 0.35f,
                        .drag = 1.2f,
                        .spin = {90.0f, 360.0f},
                        .size = {0.14f, 0.24f},
                        .sizeOverLife = {1.0f, 1.0f, 0.7f, 0.0f},
                        .colors = {pink, yellow, teal, white, red},
                        .sprite = Sprite::Star},
                       onShot);
    return pop;
}

/// A toy pop-gun on a post that goes off by itself with a puff of confetti.
void AddPopGun(Scene& scene, const Place& at)
{
    SceneObject& gun = scene.Add("Pop Gun", at.position, at.Rotation());
    ModelBuilder post;
    post.Use(wood).Rod({}, {0, 1.0f, 0}, 0.06f, 0.05f, 5);
    AddMesh(gun, post.Finish());
    SceneObject& barrel = gun.AddChild("Barrel", {0, 1.1f, 0});
    ModelBuilder b;
    b.Use(orange)
        .Rod({0, 0, -0.25f}, {0, 0, 0.35f}, 0.09f, 0.11f, 8)
        .Use(ink)
        .Rod({0, 0, 0.35f}, {0, 0, 0.38f}, 0.1f, 0.1f, 8);
    b.Use(yellow).Box({0, -0.15f, -0.15f}, {0.08f, 0.25f, 0.1f});
    AddMesh(barrel, b.Finish());
    auto& attack = gun.Add<WeaponAttack>();
    attack.shotAnimation = barrel;
    attack.fireParticle = &AddPopPuff(barrel.AddChild("Muzzle", {0, 0, 0.4f}));
    auto& bang = gun.Add<AudioSource>();
    bang.clip = sounds::Pop();
    attack.fireSFX = bang;
}

/// A saucer hovering over the lawn, its beam reaching for what can be picked up.
void AddSaucer(Scene& scene, const Vec3& over)
{
    SceneObject& saucer = scene.Add("Flying Saucer", over);
    SceneObject& hull = saucer.AddChild("Hull", {}, Euler(90, 0, 0));
    ModelBuilder b;
    b.At({}, Euler(-90, 0, 0), [&] {
        b.Use(steel).Lathe({{0, -0.3f}, {1.0f, -0.2f}, {1.8f, 0}, {1.0f, 0.25f}, {0, 0.3f}}, 16);
        b.Use(Paint(glass, 0.3f)).Ellipsoid({0, 0.35f, 0}, {0.7f, 0.5f, 0.7f}, 10);
        for (int light = 0; light < 8; ++light)
            b.Use(Paint(light % 2 ? yellow : cyan, 1.0f))
                .Ellipsoid(Yaw(45.0f * float(light)) * Vec3(0, -0.05f, 1.5f), Vec3(0.1f), 4);
        b.Mirrored([&](int) {
            b.Use(white).Ellipsoid({0.25f, 0.45f, 0.55f}, Vec3(0.12f), 6);
            b.Use(ink).Ellipsoid({0.26f, 0.46f, 0.65f}, Vec3(0.06f), 5);
        });
    });
    AddMesh(hull, b.Finish());

    SceneObject& beamObject = saucer.AddChild("Beam", {0, -0.5f, 0});
    ModelBuilder cone;
    cone.Use(Paint(yellow, 1.0f)).Lathe({{0, -6.0f}, {1.4f, -6.0f}, {0.3f, 0}}, 16);
    auto& glow = beamObject.Add<MeshRenderer>();
    glow.mesh = cone.Finish();
    glow.tint = Color(1, 1, 1, 0.25f);
    glow.castsShadow = false;
    beamObject.SetLayer(Layer::Pull); // Townsfolk's limbs too, which no zone notices.
    auto& reach = beamObject.Add<BoxCollider>();
    reach.centre = {0, -3.0f, 0};
    reach.size = {2.0f, 6.0f, 2.0f};
    reach.SetTrigger(true);
    auto& beam = beamObject.Add<UFOBeam>();
    beam.gravitationPoint = saucer.AddChild("Pull Point", {0, -1.0f, 0});
    beam.beamPos = {0, -0.5f, 0};
    beam.beamScale = {1.3f, 1.15f, 1.3f};
    auto& ufo = saucer.Add<UFO>();
    ufo.beam = beam;
    ufo.body = hull;
}

} // namespace

void AddParkToys(Scene& scene)
{
    const Place& middle = place::playground;
    AddTrampoline(scene, middle.Offset({7.0f, 0, -2.5f}));
    AddToyHelicopter(scene, middle.Offset({-1.5f, 0, 6.5f}, 20.0f));
    AddShed(scene, middle.Offset({-7.5f, 0, -7.5f}, 45.0f)); // Its door faces the middle of the playground.
    AddBowls(scene, middle.Offset({-3.5f, 0, -8.5f}, 45.0f));
    // On the rim nearest the path in from the east gate, firing over open sand towards the middle.
    AddPopGun(scene, middle.Offset({2.0f, 0, 8.0f}, 180.0f));
    // Over the open lawn between the path in from the east gate and the booths, low enough that at its widest the
    // beam reaches whoever is kicked or wanders under it.
    AddSaucer(scene, Vec3(-79.0f, middle.position.y + 7.5f, 69.0f));
    // Over the cube booth, shifted back by where the projection's middle falls.
    AddTesseract(scene, place::cubePuzzleDoor.position + Vec3(-2.0f * 16.0f * tesseractScale, 10.0f, -3.5f));
}

} // namespace vorrel::city
