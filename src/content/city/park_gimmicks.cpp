#include "content/city/park_gimmicks.h"

#include "content/city/city_places.h"
#include "content/city/toy_parts.h"
#include "content/creatures/rig/skeleton.h"
#include "content/effects/layers.h"
#include "content/effects/looks.h"
#include "content/models/city/play_models.h"
#include "content/models/palette.h"
#include "content/residents/resident_template.h"
#include "content/sounds/dog_voices.h"
#include "content/sounds/ride_sounds.h"
#include "content/sounds/sound_list.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/audio/sound_index.h"
#include "game/core/constant_scriptable.h"
#include "game/mechanisms/props/developing_area.h"
#include "game/mechanisms/props/dog_arm.h"
#include "game/mechanisms/props/heli_rotor.h"
#include "game/mechanisms/props/milk_fly.h"
#include "game/mechanisms/props/touch_and_effect.h"
#include "game/player/health/vhitbox.h"
#include "game/world/npc/npc_root.h"
#include "kits/modelling/model_builder.h"
#include "kits/puppet/puppet.h"

#include <array>

namespace vorrel::city {
namespace {

using namespace palette;

// The jet cow

/// Where the farm cow's skin has its teats, in the model's space.
constexpr std::array teatTips{Vec3(0.24f, 1.1f, -1.13f), Vec3(-0.24f, 1.1f, -1.13f), Vec3(0.24f, 1.1f, -0.77f),
                              Vec3(-0.24f, 1.1f, -0.77f)};
constexpr float teatForce = 1.5f;           ///< Four of them hold the cow's middle about 3.4 m up.
constexpr float landingToughness = 2000.0f; ///< Newton-seconds of a knock for each point of life.

/// Flying goggles round the cow's eyes, in the head bone's space.
MeshPtr Goggles()
{
    ModelBuilder b;
    b.Use(wood.Shaded(0.7f)).Box({0, 0.42f, 0.55f}, {1.25f, 0.12f, 0.5f});
    b.Mirrored([&](int) {
        b.At({0.45f, 0.3f, 0.88f}, Euler(90, 0, 0), [&] {
            b.Use(yellow).Lathe({{0.2f, -0.08f}, {0.27f, -0.02f}, {0.27f, 0.06f}, {0.2f, 0.08f}, {0.2f, -0.08f}}, 10);
        });
    });
    return b.Finish();
}

ParticleSystem& AddMilkJet(SceneObject& teat)
{
    return effects::AddSystem(teat,
                              {.rate = 45.0f,
                               .direction = -axis::up,
                               .angle = {0.0f, 6.0f},
                               .lifetime = {0.5f, 0.8f},
                               .speed = {5.0f, 7.0f},
                               .gravity = 1.0f,
                               .size = {0.06f, 0.11f},
                               .colors = {white, cream},
                               .stretch = 0.04f},
                              {.loops = true, .waitsForPlay = true});
}

/// A cow in goggles that stands in the pasture until its milk jets carry it up for fifteen seconds.
void AddJetCow(Scene& scene, const Place& at)
{
    SceneObject& cow = scene.Add("Jet Cow", at.position, at.Rotation());
    BuildResident(cow, NPCType::Cow, {.isStill = true});
    SceneObject& body = *cow.FindChild("Body");
    SceneObject& model = *body.FindChild(bone::model);
    // The head's shapes are made in the model's axes at the bone, so the goggles take those too.
    SceneObject& head = *body.FindChild(bone::head);
    SceneObject& goggles = head.AddChild("Goggles");
    goggles.SetPose(head.Position(), model.Rotation());
    goggles.Add<MeshRenderer>().mesh = Goggles();
    SceneObject& pelvis = *body.FindChild(bone::pelvis);
    Puppet& ragdoll = *cow.GetInChildren<Puppet>();

    auto& fly = cow.Add<MilkFly>();
    fly.moveByPhysics = true;
    fly.puppet = ragdoll;
    fly.body = ragdoll.Pelvis();
    for (const Vec3& tip : teatTips) {
        const Vec3 world = model.TransformPoint(tip);
        // The milk sprays from the udder as the body tumbles; the push always lifts, along the cow's up at rest.
        SceneObject& nozzle = pelvis.AddChild("Milk Jet");
        nozzle.SetPose(world, at.Rotation());
        fly.particles.emplace_back(AddMilkJet(nozzle));
        SceneObject& top = cow.AddChild("Teat");
        top.SetPosition(world);
        SceneObject& angle = cow.AddChild("Teat Push");
        angle.SetPosition(world + axis::up);
        fly.chikubis.push_back({top, angle});
        fly.forces.push_back(teatForce);
    }
    // Its landings would otherwise be the end of it: now a flight costs it a point or two of life.
    cow.Get<NPCRoot>()->toughness = landingToughness;
    // The air slows a flying cow, so that it bobs to a hover instead of bouncing off the ground.
    ragdoll.Pelvis().SetDrag(1.5f, 1.0f);
}

// The wall of dog arms

constexpr int dogArmCount = 4;
constexpr float armSpacing = 2.0f;
constexpr float holeHeight = 1.0f;
constexpr float wallHeight = 2.6f;
constexpr float armLength = 1.3f;

MeshPtr DogWall()
{
    constexpr float width = armSpacing * dogArmCount + 0.6f;
    ModelBuilder b;
    b.Use(brick).Box({0, wallHeight * 0.5f, -0.2f}, {width, wallHeight, 0.4f}, 0.04f);
    b.Use(cream).Box({0, wallHeight + 0.08f, -0.2f}, {width + 0.2f, 0.16f, 0.55f}, 0.03f);
    for (int i = 0; i < dogArmCount; ++i) {
        const float x = (float(i) - float(dogArmCount - 1) * 0.5f) * armSpacing;
        // A dog's face over each hole, looking out of the wall.
        b.At({x, 1.95f, 0}, [&] {
            b.Use(i % 2 ? wood : sand).Ellipsoid({0, 0, 0.05f}, {0.42f, 0.38f, 0.22f}, 8);
            b.Use(cream).Ellipsoid({0, -0.12f, 0.25f}, {0.2f, 0.14f, 0.14f}, 6);
            b.Use(ink).Ellipsoid({0, -0.05f, 0.38f}, {0.07f, 0.05f, 0.05f}, 5);
            b.Mirrored([&](int) {
                b.Use(i % 2 ? ink : wood).At({0.36f, 0.05f, 0.05f}, Euler(0, 0, 25), [&] {
                    b.Ellipsoid({}, {0.1f, 0.28f, 0.08f}, 5);
                });
            });
            ToyEyes(b, {0.14f, 0.1f, 0.2f}, 0.07f);
        });
        b.At({x, holeHeight, 0.0f}, Euler(90, 0, 0), [&] {
            b.Use(ink).Lathe({{0.34f, -0.02f}, {0.34f, 0.02f}, {0, 0.02f}}, 10);
            b.Use(yellow).Lathe({{0.42f, -0.01f}, {0.42f, 0.05f}, {0.34f, 0.05f}, {0.34f, -0.01f}, {0.42f, -0.01f}},
                                10);
        });
    }
    return b.Finish();
}

/// An arm along +z from the wall, furred, with a paw at its end.
MeshPtr DogArmMesh(const Color& fur)
{
    ModelBuilder b;
    b.Use(fur).Rod({0, 0, 0}, {0, 0, armLength - 0.2f}, 0.2f, 0.17f, 7);
    b.Use(red).Rod({0, 0, armLength * 0.55f}, {0, 0, armLength * 0.55f + 0.1f}, 0.21f, 0.21f, 7);
    b.Use(fur).Ellipsoid({0, 0, armLength - 0.1f}, {0.24f, 0.2f, 0.2f}, 7);
    b.Use(pink).Ellipsoid({0, -0.06f, armLength + 0.06f}, {0.1f, 0.08f, 0.05f}, 5);
    for (float x : {-0.12f, 0.0f, 0.12f})
        b.Ellipsoid({x, 0.09f, armLength + 0.05f}, Vec3(0.045f), 4);
    return b.Finish();
}

void AddDogArmWall(Scene& scene, const Place& at)
{
    SceneObject& wall = scene.Add("Dog Arm Wall", at.position, at.Rotation());
    AddMesh(wall, DogWall());
    auto& solid = wall.Add<BoxCollider>();
    solid.centre = {0, wallHeight * 0.5f, -0.2f};
    solid.size = {armSpacing * dogArmCount + 0.6f, wallHeight, 0.4f};

    auto& arms = wall.Add<DogArm>();
    arms.punchTime = 0.18f;
    auto& bark = wall.Add<AudioSource>();
    bark.clip = sounds::DogVoices()[1];
    bark.isSpatial = true;
    bark.group = ConstantScriptable::Sound_SE;
    arms.Wan = bark;
    for (int i = 0; i < dogArmCount; ++i) {
        const float x = (float(i) - float(dogArmCount - 1) * 0.5f) * armSpacing;
        SceneObject& arm = wall.AddChild("Dog Arm", {x, holeHeight, 0});
        AddMesh(arm, DogArmMesh(i % 2 ? wood : sand));
        // A punch that comes out where the deer stands shoves it away.
        auto& reach = arm.Add<BoxCollider>();
        reach.centre = {0, 0, armLength * 0.5f};
        reach.size = {0.45f, 0.45f, armLength};
        arm.SetActive(false);
        arms.Arms.push_back(arm);
    }
}

// The building site and its robot

constexpr float hoverHeight = 1.1f; ///< Of the robot's body above the ground at rest.
constexpr float mastHeight = 0.75f;
constexpr float followDistance = 7.0f; ///< Metres beyond the deer.

MeshPtr SiteGround()
{
    // Scaled by the area's object to its diameter: a unit disc with a hazard rim.
    ModelBuilder b;
    b.Use(sand.Shaded(0.9f)).Lathe({{0.5f, 0.0f}, {0.5f, 0.02f}, {0, 0.02f}}, 20);
    for (int i = 0; i < 20; ++i)
        b.Use(i % 2 ? ink : yellow).At({}, Yaw(18.0f * float(i) + 9.0f), [&] {
            b.Box({0, 0.03f, 0.47f}, {0.14f, 0.03f, 0.05f});
        });
    return b.Finish();
}

MeshPtr SiteProps()
{
    ModelBuilder b;
    for (int i = 0; i < 5; ++i)
        b.At(Yaw(72.0f * float(i)) * Vec3(0, 0, place::buildingSiteRadius - 0.6f), [&] {
            b.Use(orange).Rod({0, 0, 0}, {0, 0.55f, 0}, 0.16f, 0.03f, 6);
            b.Use(white).Rod({0, 0.22f, 0}, {0, 0.3f, 0}, 0.115f, 0.1f, 6);
        });
    b.Use(wood)
        .Box({-1.0f, 0.25f, 0.6f}, {1.2f, 0.5f, 0.8f}, 0.03f)
        .Box({-0.9f, 0.7f, 0.6f}, {0.9f, 0.4f, 0.7f}, 0.03f);
    b.Use(steel).Rod({1.2f, 0, -0.6f}, {1.2f, 1.6f, -0.6f}, 0.05f, 0.05f, 5);
    b.Use(yellow).Box({1.2f, 1.5f, -0.55f}, {1.0f, 0.5f, 0.06f});
    b.Use(ink).Box({1.2f, 1.5f, -0.51f}, {0.7f, 0.1f, 0.02f});
    return b.Finish();
}

/// The robot's flying body: a yellow pod with rotors and two camera eyes.
MeshPtr RobotPod()
{
    ModelBuilder b;
    b.Use(yellow).Box({0, 0, 0}, {0.7f, 0.4f, 0.6f}, 0.08f);
    b.Use(ink).Box({0, -0.22f, 0}, {0.5f, 0.06f, 0.45f}, 0.02f);
    b.Mirrored([&](int) {
        b.Use(steel).Rod({0.3f, 0.12f, 0}, {0.7f, 0.18f, 0}, 0.04f, 0.04f, 4);
        b.Use(slate).Rod({0.7f, 0.12f, 0}, {0.7f, 0.26f, 0}, 0.07f, 0.07f, 6);
    });
    ToyEyes(b, {0.16f, 0.05f, 0.3f}, 0.09f);
    return b.Finish();
}

MeshPtr RotorBlades()
{
    ModelBuilder b;
    b.Use(Paint(white, 0.0f, 0.8f)).Box({}, {0.7f, 0.02f, 0.09f}).Box({}, {0.09f, 0.02f, 0.7f});
    return b.Finish();
}

/// The upper arm: a jointed boom with a claw, pointing along +z.
MeshPtr UpperArm()
{
    ModelBuilder b;
    b.Use(slate).Ellipsoid({}, Vec3(0.14f), 6);
    b.Use(orange).Rod({0, 0, 0}, {0, 0.15f, 0.55f}, 0.07f, 0.06f, 6);
    b.Use(slate).Ellipsoid({0, 0.15f, 0.55f}, Vec3(0.1f), 6);
    b.Use(orange).Rod({0, 0.15f, 0.55f}, {0, 0.05f, 0.95f}, 0.06f, 0.05f, 6);
    b.Mirrored([&](int) { b.Use(steel).Rod({0, 0.05f, 0.95f}, {0.09f, 0.0f, 1.12f}, 0.03f, 0.02f, 4); });
    return b.Finish();
}

/// The lower arm stays on the ground: a cart on wheels with a mast that reaches up to the flying pod.
MeshPtr LowerArm()
{
    ModelBuilder b;
    b.Use(orange).Box({0, 0.2f, 0}, {0.6f, 0.18f, 0.8f}, 0.04f);
    b.Mirrored([&](int) {
        for (float z : {-0.28f, 0.28f})
            b.Use(ink).At({0.33f, 0.1f, z}, Euler(0, 0, 90), [&] {
                b.Rod({0, -0.05f, 0}, {0, 0.05f, 0}, 0.1f, 0.1f, 8);
            });
    });
    b.Use(steel).Rod({0, 0.28f, 0}, {0, mastHeight, 0}, 0.06f, 0.04f, 6);
    b.Use(yellow).Ellipsoid({0, 0.35f, -0.34f}, Vec3(0.05f), 4);
    return b.Finish();
}

void AddBuildingSite(Scene& scene, const Place& at)
{
    const float r = place::buildingSiteRadius;
    SceneObject& site = scene.Add("Building Site", at.position, at.Rotation());
    SceneObject& ground = site.AddChild("Ground");
    AddMesh(ground, SiteGround());
    ground.Get<MeshRenderer>()->castsShadow = false;
    site.SetLocalScale({2.0f * r, 1.0f, 2.0f * r});
    SceneObject& props = scene.Add("Building Site Props", at.position, at.Rotation());
    AddMesh(props, SiteProps());

    const Place home = at.Offset({r - 1.2f, 0, 0});
    SceneObject& robot = scene.Add("Site Robot", home.position + axis::up * hoverHeight, home.Rotation());
    AddMesh(robot, RobotPod());
    for (float side : {-1.0f, 1.0f}) {
        SceneObject& rotor = robot.AddChild("Rotor", {0.7f * side, 0.28f, 0});
        AddMesh(rotor, RotorBlades());
        rotor.Add<HeliRotor>().rotateVector = {0, 900.0f * side, 0};
    }
    SceneObject& upper = robot.AddChild("Upper Arm", {0, -0.1f, 0.2f});
    AddMesh(upper, UpperArm());
    SceneObject& lower = scene.Add("Lower Arm", home.position, home.Rotation());
    AddMesh(lower, LowerArm());

    auto& area = site.Add<DevelopingArea>();
    area.developper = robot;
    area.topArm = upper;
    area.buttomArm = lower;
    // Wherever it follows the deer, its arm points the way back to the site.
    area.lookTarget = props;
    // Far enough that, as the deer heads back to the site, its follower stays out of the camera's way.
    area.distance = followDistance;
}

// The pond

constexpr float splashDepth = 0.6f;

void AddPondSplash(Scene& scene, const Place& pond)
{
    SceneObject& water =
        scene.Add("Pond Water", pond.position + axis::up * (models::pondWaterLevel + 0.2f - splashDepth * 0.5f));
    water.SetLayer(Layer::Zone);
    auto& volume = water.Add<BoxCollider>();
    // The square inside the pond's round edge.
    volume.size = {place::pondRadius * 1.4f, splashDepth, place::pondRadius * 1.4f};
    volume.SetTrigger(true);
    auto& splash = water.Add<TouchAndEffect>();
    splash.targetTag = VHitbox::tag;
    splash.effectObj = Template("Pond Splash", [](SceneObject& effect) {
        effects::Splash(effect);
        auto& sound = effect.Add<AudioSource>();
        sound.clip = sounds::SoundList()[std::size_t(SoundIndex::Splash)];
        sound.isSpatial = true;
        sound.group = ConstantScriptable::Sound_SE;
        sound.playsWhenEnabled = true;
    });
}

} // namespace

void AddParkGimmicks(Scene& scene)
{
    AddJetCow(scene, place::jetCow);
    AddDogArmWall(scene, place::dogArmWall);
    AddBuildingSite(scene, place::buildingSite);
    AddPondSplash(scene, place::pond);
}

} // namespace vorrel::city
