/*
 * Builds a jointed dummy beside a lamp stand from one table of parts, and wires it to an animator
 * with two states. The touch zone holds the name of the trigger that leads from Stand to Tumble, a
 * hook on Tumble ties that state to the ragdoll, and the length of the tumble clip decides when
 * the controller goes back to Stand. Parts, lamps, states and the trigger find each other by name,
 * so renaming one means changing its string in each place.
 */
#include "content/walker_lab/tumble_dummy.h"

#include "content/models/palette.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/mechanisms/props/player_touch_trigger.h"
#include "game/mechanisms/walking/ragdoll_recovery.h"
#include "game/mechanisms/walking/ragdoll_starter.h"
#include "game/mechanisms/walking/strida_ragdoll_switch.h"
#include "kits/modelling/model_builder.h"

namespace vorrel {
namespace {

using namespace palette;

constexpr float tumbleLength = 3.5f; ///< Seconds limp: the tumble state's length.
constexpr float riseTime = 1.2f;
// The same for each of the nine parts, so the whole dummy weighs 108.
constexpr float partMass = 12.0f;
constexpr float limbRadius = 0.075f;

/// A body part: its origin is its joint with `parent`, and it reaches `length` up or down its Y from there.
struct Limb {
    const char* name;
    Vec3 joint; ///< In the dummy's frame.
    float length;
    float radius;
    const char* parent; ///< Empty for the pelvis, which hangs from nothing.
    bool reachesUp = false;
    float lean = 0.0f; ///< Degrees forward, so that it stands off balance and falls once it is let go.
};

// A parent must stand above its children, as AddPart looks it up among the parts already made.
// Joints are in the dummy's frame and don't follow a parent's lean by themselves: the chest leans
// 14 degrees over 0.46, which carries its top forward by 0.46 * sin 14 = 0.11, hence the head's z.
// The arms hang down, so it takes a negative lean to bring their ends forward.
const Limb limbs[] = {{"Pelvis", {0, 1.04f, 0}, 0.18f, 0.17f, ""},
                      {"Chest", {0, 1.04f, 0}, 0.46f, 0.2f, "Pelvis", true, 14.0f},
                      {"Head", {0, 1.5f, 0.11f}, 0.28f, 0.13f, "Chest", true, 20.0f},
                      {"Left Arm", {-0.28f, 1.44f, 0.1f}, 0.62f, limbRadius, "Chest", false, -25.0f},
                      {"Right Arm", {0.28f, 1.44f, 0.1f}, 0.62f, limbRadius, "Chest", false, -25.0f},
                      {"Left Thigh", {-0.11f, 0.92f, 0}, 0.45f, 0.09f, "Pelvis"},
                      {"Left Shin", {-0.11f, 0.47f, 0}, 0.45f, limbRadius, "Left Thigh"},
                      {"Right Thigh", {0.11f, 0.92f, 0}, 0.45f, 0.09f, "Pelvis"},
                      {"Right Shin", {0.11f, 0.47f, 0}, 0.45f, limbRadius, "Right Thigh"}};

/// Black and yellow quarters, the mark that a camera tracks a dummy by.
void AddTarget(ModelBuilder& b, const Vec3& at, const Quat& facing, float radius)
{
    b.At(at, facing, [&] {
        // Each box is offset by half its side, so it fills one quadrant from the centre outwards,
        // and the four turns make a square with sides of twice the radius.
        for (int quarter = 0; quarter < 4; ++quarter)
            b.At({}, Euler(0, 0, 90.0f * float(quarter)), [&] {
                b.Use(quarter % 2 ? ink : yellow).Box({radius * 0.5f, radius * 0.5f, 0}, {radius, radius, 0.01f});
            });
    });
}

MeshPtr LimbMesh(const Limb& limb)
{
    // The mesh is modelled around the joint at the origin and must span the same stretch of Y as
    // the capsule in AddPart, or the figure would seem to float or sink when it lies down.
    ModelBuilder b;
    const std::string name = limb.name;
    if (name == "Head") {
        b.Use(ink).Rod({}, {0, 0.06f, 0}, 0.05f, 0.05f, 5);
        b.Use(yellow).Ellipsoid({0, 0.16f, 0}, {0.12f, 0.15f, 0.13f}, 8);
        AddTarget(b, {0.0f, 0.17f, 0.13f}, Quat(1, 0, 0, 0), 0.06f);
    } else if (name == "Chest") {
        b.Use(ink).Box({0, 0.02f, 0}, {0.3f, 0.04f, 0.2f});
        b.Use(yellow).Box({0, 0.25f, 0}, {0.42f, 0.44f, 0.24f}, 0.06f);
        // The plate is 0.01 thick, so at z = 0.125 its back lies flush with the chest's front at
        // 0.12.
        AddTarget(b, {0.09f, 0.3f, 0.125f}, Quat(1, 0, 0, 0), 0.07f);
    } else if (name == "Pelvis") {
        b.Use(yellow.Shaded(0.85f)).Box({0, -0.09f, 0}, {0.34f, 0.18f, 0.22f}, 0.05f);
    } else {
        b.Use(yellow).Rod({}, {0, -limb.length, 0}, limb.radius, limb.radius * 0.85f, 6);
        b.Use(ink).Ellipsoid({}, Vec3(limb.radius * 1.1f), 5); // The hinge.
        if (name.ends_with("Shin"))
            b.Use(ink).Box({0, -limb.length, 0.05f}, {0.12f, 0.06f, 0.24f}, 0.02f);
    }
    return b.Finish();
}

void AddPart(SceneObject& dummy, const Limb& limb)
{
    // Parts are direct children of the dummy, not of each other; only the joints hold them
    // together.
    SceneObject& part = dummy.AddChild(limb.name, limb.joint, Euler(limb.lean, 0, 0));
    part.SetLayer(Layer::EnemyRagdoll);
    part.Add<MeshRenderer>().mesh = LimbMesh(limb);
    auto& capsule = part.Add<CapsuleCollider>();
    capsule.radius = limb.radius;
    // A capsule can't be shorter than its two round ends. The pelvis is 0.18 long with a radius of
    // 0.17, so its height becomes 0.34, still centred on its length.
    capsule.height = std::max(limb.length, 2 * limb.radius);
    capsule.centre = {0, (limb.reachesUp ? 0.5f : -0.5f) * limb.length, 0};
    part.Add<Rigidbody>().SetMass(partMass);
    if (*limb.parent) {
        auto& joint = part.Add<SwingJoint>();
        // The limb's length runs along its Y, so twist is a turn about the limb itself and swing
        // is a bend away from that line.
        joint.twistAxis = axis::up;
        joint.swingLimit = 60;
        joint.damping = 2.0f;
        // Needs the parent's Rigidbody to exist already, which the order of the table ensures.
        joint.Connect(dummy.FindChild(limb.parent)->Get<Rigidbody>());
    }
}

/// A stand with a lamp: green that breathes while the dummy stands, a red beacon that spins while it tumbles.
void AddStand(SceneObject& dummy)
{
    ModelBuilder b;
    b.Use(slate).Lathe({{0.6f, 0}, {0.6f, 0.04f}, {0, 0.04f}}, 12);
    b.Use(steel).Rod({0.7f, 0, 0}, {0.7f, 2.1f, 0}, 0.04f, 0.04f, 5);
    dummy.AddChild("Stand").Add<MeshRenderer>().mesh = b.Finish();
    ModelBuilder green;
    green.Use(Paint(leaf, 1.0f, 1.0f)).Ellipsoid({}, Vec3(0.1f), 6);
    // Both lamps share this spot on top of the pole, and the clips show one at a time by scale.
    // The names are the targets of the clips' tracks.
    dummy.AddChild("Ready Lamp", {0.7f, 2.2f, 0}).Add<MeshRenderer>().mesh = green.Finish();
    ModelBuilder beacon;
    beacon.Use(Paint(red, 1.0f, 1.0f))
        .Box({0.08f, 0, 0}, {0.14f, 0.12f, 0.05f})
        .Box({-0.08f, 0, 0}, {0.14f, 0.12f, 0.05f});
    dummy.AddChild("Beacon", {0.7f, 2.2f, 0}, Quat(1, 0, 0, 0)).Add<MeshRenderer>().mesh = beacon.Finish();
}

ControllerPtr DummyClips()
{
    // Only the lamps are animated, so that the parts are left to the ragdoll and to the rise.
    const Vec3 shown(1.0f), hidden(0.001f);
    AnimationClip stand{.length = 2, .loops = true};
    stand.tracks.push_back({.target = "Ready Lamp", .scale = {{{0, shown}, {1, shown * 1.3f}, {2, shown}}}});
    stand.tracks.push_back({.target = "Beacon", .scale = {{{0, hidden}}}});
    AnimationClip tumble{.length = tumbleLength};
    // Each clip sets the scale of both lamps. Without this track the green one would go back to
    // its rest scale and show beside the beacon.
    tumble.tracks.push_back({.target = "Ready Lamp", .scale = {{{0, hidden}}}});
    AnimationTrack beacon{.target = "Beacon", .scale = {{{0, shown}}}};
    // Seven full turns in 3.5 seconds, with a key each 0.125 seconds. Keys only at the ends would
    // hold the same rotation and show no spin, so the turn is cut into quarters.
    constexpr int quarterTurns = 28;
    for (int i = 0; i <= quarterTurns; ++i)
        beacon.rotation.keys.push_back({tumbleLength * float(i) / quarterTurns, Yaw(90.0f * float(i))});
    tumble.tracks.push_back(std::move(beacon));
    // The way back has no condition, only an exit time of 1, so it is taken once the tumble clip
    // has played through.
    return MakeController(
        {{.name = "Stand", .clip = Share(std::move(stand))}, {.name = "Tumble", .clip = Share(std::move(tumble))}},
        {{.from = "Stand", .to = "Tumble", .conditions = {when::Triggered("Tumble")}, .fade = 0},
         {.from = "Tumble", .to = "Stand", .fade = 0.1f, .exitTime = 1}});
}

} // namespace

void AddTumbleDummy(Scene& scene, const Vec3& at)
{
    SceneObject& dummy = scene.Add("Tumble Dummy", at);
    AddStand(dummy);
    // Table order matters here, see the note at the table.
    for (const Limb& limb : limbs)
        AddPart(dummy, limb);
    auto& ragdoll = dummy.Add<strida::StridaRagdollSwitch>();
    ragdoll.canRiseFromRagdoll = true; // It stands in the pose that the rise eases toward.
    dummy.Add<strida::RagdollRecovery>().riseTime = riseTime;
    auto& animator = dummy.Add<Animator>();
    animator.controller = DummyClips();
    // The hook hears only the state of exactly this name.
    animator.AddStateHook<strida::RagdollStarter>("Tumble");
    // Whoever walks into it knocks it over.
    SceneObject& zone = dummy.AddChild("Touch Zone", {0, 0.9f, 0.1f});
    zone.SetLayer(Layer::Zone);
    auto& volume = zone.Add<BoxCollider>();
    // Centred at 0.9 and 1.8 high, the zone reaches from the ground to 1.8.
    volume.size = {0.9f, 1.8f, 0.9f};
    volume.SetTrigger(true);
    auto& touch = zone.Add<PlayerTouchTrigger>();
    touch.animator = animator;
    // Must match the condition in DummyClips: the animator stores a trigger of another name
    // without complaint, but no transition would answer it.
    touch.trigger = "Tumble";
    touch.readyState = "Stand";
}

} // namespace vorrel
