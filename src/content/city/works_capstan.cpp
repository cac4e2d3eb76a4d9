#include "content/city/works_capstan.h"

#include "content/city/city_places.h"
#include "content/city/power_cable.h"
#include "content/creatures/bestiary.h"
#include "content/enemies/enemy_body.h"
#include "content/enemies/tactics.h"
#include "content/models/palette.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/mechanisms/props/slave_rotator.h"
#include "game/world/destructibles/power_plant.h"
#include "game/world/enemies/behaviours/player_targeting.h"
#include "game/world/enemies/behaviours/pushing_transition.h"
#include "kits/modelling/model_builder.h"

namespace vorrel::city {
namespace {

using namespace palette;

constexpr float drumRadius = 1.1f;
constexpr float drumHeight = 1.8f;
constexpr float barHeight = 0.9f;
constexpr float barLength = 3.6f;
constexpr int pushers = 3;
constexpr float degreesPerPusher = 12.0f; ///< Three sheep turn it about once in ten seconds.

void AddMesh(SceneObject& object, MeshPtr mesh, MaterialPtr material = nullptr)
{
    auto& renderer = object.Add<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.material = std::move(material);
}

/// A sheep that leans on the capstan's bar until something hits it or shoves it off, then fights like any other, also
/// once it has got up from a fall. It is no part of the police waves, so knocking it down leaves their count alone.
void BuildPusher(SceneObject& root)
{
    EnemyBody body = AddEnemyBody(root, EnemyType::Other, AddSheep(root));
    body.graph.AddState("Push").With<OutputVorrelTransform>(body.player).With<PushingTransition>(body.controller, hunt);
    AddRest(body, "Attacked", 0.6f);
    AddHunt(body, 5.0f, 2.5f, "Butt");
    AddStrike(body, {.name = "Butt", .next = "Rest", .movesLike = EnemyType::Sheep});
    AddRest(body, "Rest", 1.4f);
}

MeshPtr CapstanMesh()
{
    ModelBuilder b;
    b.Use(slate).Lathe({{drumRadius + 0.3f, 0}, {drumRadius + 0.3f, 0.2f}, {drumRadius, 0.25f}, {0, 0.25f}}, 12);
    b.Use(steel).Lathe({{drumRadius, 0.25f}, {drumRadius * 0.85f, drumHeight}, {0, drumHeight}}, 10);
    b.Use(yellow).Lathe({{drumRadius * 0.9f, barHeight - 0.15f},
                         {drumRadius * 0.95f, barHeight},
                         {drumRadius * 0.9f, barHeight + 0.15f}},
                        10);
    for (int bar = 0; bar < pushers; ++bar) {
        const Quat turn = Yaw(360.0f / float(pushers) * float(bar));
        b.Use(wood).Rod(turn * Vec3(0, barHeight, drumRadius * 0.8f), turn * Vec3(0, barHeight, barLength), 0.09f,
                        0.07f, 6);
        b.Use(red).Ellipsoid(turn * Vec3(0, barHeight, barLength), Vec3(0.14f), 5);
    }
    return b.Finish();
}

/// The bars turn with the capstan and hold back the deer, alive or limp. Nothing else takes notice of them: not the
/// sheep that lean on them, nor the camera, the neck or the walkers' ways.
void AddBarColliders(SceneObject& capstan)
{
    constexpr float thickness = 0.22f; ///< A little over the rod's, for its knob.
    const float inner = drumRadius * 0.8f;
    for (int bar = 0; bar < pushers; ++bar) {
        const Quat turn = Yaw(360.0f / float(pushers) * float(bar));
        SceneObject& collider = capstan.AddChild("Bar", turn * Vec3(0, barHeight, (inner + barLength) * 0.5f), turn);
        collider.SetLayer(Layer::PlayerBarrier);
        collider.Add<BoxCollider>().size = {thickness, thickness, barLength - inner + thickness};
    }
}

} // namespace

void AddWorksCapstan(Scene& scene)
{
    const MaterialPtr litCable = GlowingMaterial(Color::White(), 1.0f);
    const MaterialPtr lamps = GlowingMaterial(Color::White(), 1.0f);
    auto& plant = scene.Add("Power Plant", place::powerPlant.position).Add<PowerPlant>();
    plant.CableOFF = GlowingMaterial(Color(0.35f, 0.35f, 0.4f, 1.0f), 0.0f);
    plant.Building = lamps;
    // It sits on the plant's doorstep once the last source has stopped.
    const Place doorstep = place::powerPlant.Offset({3.0f, 0, 10.5f});
    SceneObject& monkey = scene.Add("Power Plant Monkey", doorstep.position, doorstep.Rotation());
    AddWorkerMonkey(monkey);
    plant.Saru = monkey;

    const Place& at = place::powerSources.front();
    SceneObject& capstan = scene.Add("Capstan", at.position);
    AddMesh(capstan, CapstanMesh());
    auto& drum = capstan.Add<BoxCollider>();
    drum.size = {drumRadius * 1.6f, drumHeight, drumRadius * 1.6f};
    drum.centre = {0, drumHeight * 0.5f, 0};
    AddBarColliders(capstan);

    SceneObject& beacon = scene.Add("Capstan Beacon", at.position + Vec3(0, drumHeight, 0));
    ModelBuilder light;
    light.Use(steel).Rod({}, {0, 0.5f, 0}, 0.08f, 0.08f, 5);
    light.Use(Paint(orange, 1.0f, 1.0f)).Ellipsoid({0, 0.65f, 0}, Vec3(0.22f), 6);
    AddMesh(beacon, light.Finish(), lamps);

    SceneObject& walkers = capstan.AddChild("Pushers");
    for (int i = 0; i < pushers; ++i) {
        const Quat turn = Yaw(360.0f / float(pushers) * float(i));
        // Each stands at the end of its bar, facing round the way the capstan turns.
        SceneObject& sheep = scene.Add("Pusher", at.position + turn * Vec3(0, 0, barLength - 0.5f), turn * Yaw(-90));
        BuildPusher(sheep);
        sheep.SetParent(&walkers);
    }

    auto& rotor = capstan.Add<SlaveRotator>();
    rotor.RotationSpeed = {0, -degreesPerPusher, 0};
    rotor.SlaveParent = walkers;

    // The cable runs on poles from the capstan to the plant's wall.
    MeshRenderer& wireRenderer = AddPowerCable(scene, "Capstan Cable", at.position + Vec3(2.0f, 0, -2.0f),
                                               place::powerPlant.position + Vec3(-6.0f, 0, 8.0f), litCable);
    rotor.Cables.push_back(wireRenderer);
}

} // namespace vorrel::city
