#include "content/walker_lab/ragdoll_walker.h"

#include "content/robot/robot_models.h"
#include "content/robot/robot_templates.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/mechanisms/walking/move_control3.h"
#include "game/mechanisms/walking/strida_mix.h"
#include "game/mechanisms/walking/strida_ragdoll_switch.h"
#include "game/mechanisms/walking/strida_skel.h"
#include "game/mechanisms/walking/strida_stepper5.h"
#include "game/mechanisms/walking/strida_switcher_wip.h"
#include "game/mechanisms/walking/strida_transform_copier.h"
#include "game/mechanisms/walking/walker_bake.h"

namespace vorrel {
namespace {

using namespace strida;

constexpr float hullMass = 300;
constexpr float limbMass = 120;
constexpr float limbThickness = 0.22f;
constexpr float footLength = 0.6f;
constexpr int fromLimpOrder = 5;    ///< After the ragdoll switch (0), before the hull's copier (10) and the legs (20).
constexpr int afterTheMixers = 110; ///< The other mixers run at 100.
const Vec3 displacement{0, -models::robot::bodyHeight, 0}; ///< The figure stands on the ground under the body.

/// A part of the figure and its standing pose in the figure's frame, which the clips move from.
struct Standing {
    std::string name;
    Vec3 position;
    Quat rotation;
};

/// A kinematic body with its collider off, until the ragdoll starts.
void MakeBody(SceneObject& part, float mass, Collider& collider)
{
    part.SetLayer(Layer::EnemyRagdoll);
    auto& body = part.Add<Rigidbody>();
    body.SetMass(mass);
    body.SetKinematic(true);
    collider.SetEnabled(false);
}

/// A twin of a walker's part: its mesh, a body and a capsule along +X, hinged to the part before it.
SceneObject& TwinOf(SceneObject& figure, const SceneObject& part, std::string name, float length, Rigidbody& before)
{
    SceneObject& twin = figure.AddChild(std::move(name));
    twin.SetPose(part.Position(), part.Rotation());
    if (const auto* look = part.Get<MeshRenderer>())
        twin.Add<MeshRenderer>().mesh = look->mesh;
    auto& capsule = twin.Add<CapsuleCollider>();
    capsule.along = CapsuleCollider::Axis::X;
    capsule.height = length;
    capsule.radius = limbThickness;
    capsule.centre = {length / 2, 0, 0};
    MakeBody(twin, limbMass, capsule);
    auto& joint = twin.Add<SwingJoint>();
    joint.twistAxis = axis::right;
    joint.swingLimit = 70;
    joint.Connect(&before);
    return twin;
}

/// Every part rises by `heights` (seconds, metres) from where it stands; the hull also leans by `leans` (seconds,
/// degrees) about the figure's X.
ClipPtr Motion(const std::vector<Standing>& parts, float length, bool loops,
               const std::vector<std::pair<float, float>>& heights, const std::vector<std::pair<float, float>>& leans)
{
    AnimationClip clip{.length = length, .loops = loops};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        AnimationTrack track{.target = parts[i].name};
        for (auto [time, height] : heights)
            track.position.keys.push_back({time, parts[i].position + Vec3(0, height, 0)});
        if (i == 0) {
            for (auto [time, lean] : leans)
                track.rotation.keys.push_back({time, AngleAxis(lean, Vec3(1, 0, 0)) * parts[i].rotation});
        } else {
            track.rotation.keys.push_back({0, parts[i].rotation});
        }
        clip.tracks.push_back(std::move(track));
    }
    return Share(std::move(clip));
}

ControllerPtr FigureClips(const std::vector<Standing>& parts)
{
    // A slow breath while it idles; a crouch, a leap and a landing; and a rise from its side to its feet.
    const ClipPtr idle = Motion(parts, 2, true, {{0, 0}, {1, -0.06f}, {2, 0}}, {{0, 0}});
    const ClipPtr jump = Motion(
        parts, 1.2f, false, {{0, 0}, {0.3f, -0.7f}, {0.55f, 1.6f}, {0.8f, 1.3f}, {1.0f, -0.4f}, {1.2f, 0}}, {{0, 0}});
    const ClipPtr rise =
        Motion(parts, 1.4f, false, {{0, -2.0f}, {0.6f, -1.3f}, {1.4f, 0}}, {{0, 75}, {0.7f, 30}, {1.4f, 0}});
    return MakeController({{.name = "Idle_simple", .clip = idle},
                           {.name = "Simple_jump", .clip = jump},
                           {.name = "Revive", .clip = rise}},
                          {{.from = "Idle_simple", .to = "Simple_jump", .conditions = {when::Triggered("Jump2")}},
                           {.from = "Simple_jump", .to = "Idle_simple", .fade = 0.1f, .exitTime = 1},
                           {.to = "Revive", .conditions = {when::Triggered("Revive")}, .fade = 0},
                           {.from = "Revive", .to = "Idle_simple", .fade = 0.1f, .exitTime = 1}});
}

} // namespace

void AddRagdollWalker(Scene& scene, const Vec3& at)
{
    SceneObject& root = scene.Add("Ragdoll Walker", at);
    StridaStepper5& stepper = AddRobotWalker(root, Layer::EnemyRagdoll);
    SceneObject& marker = root.AddChild("Marker", {0, models::robot::bodyHeight, 0});
    auto& control = marker.Add<MoveControl3>();
    control.strida = stepper;
    control.height = models::robot::bodyHeight;
    BakeWalker(stepper);

    SceneObject& body = stepper.Object();
    for (MeshRenderer* look : body.GetAllInChildren<MeshRenderer>(Inactive::Include))
        look->SetEnabled(false);

    SceneObject& figure = root.AddChild("Figure");
    figure.SetPose(body.Position() + displacement, AngleAxis(90, axis::up) * root.Rotation());
    SceneObject& hull = figure.AddChild("Hull");
    hull.SetPose(body.Position(), body.Rotation());
    hull.Add<MeshRenderer>().mesh = models::RobotTorso();
    auto& box = hull.Add<BoxCollider>();
    box.size = models::robot::bodySize;
    box.centre = {0, 0.2f, 0};
    MakeBody(hull, hullMass, box);
    auto& carrier = body.Add<StridaTransformCopier>();
    carrier.target = hull;
    carrier.updateDeltas();

    const float lengths[] = {models::robot::thigh, models::robot::shin, footLength};
    for (StridaSkelWithBones* limb : body.GetAllInChildren<StridaSkelWithBones>(Inactive::Include)) {
        const SceneObject& leg = limb->Object();
        const std::string side = leg.name.substr(0, 1) + " ";
        // The leg's own parts to their standing pose, where the twins start and the clips take it from.
        for (Bone& bone : limb->bones)
            bone.origin->tick();
        limb->copyChildrenTransformsDeltless();
        Rigidbody* before = hull.Get<Rigidbody>();
        limb->bonesGeometry.resize(3);
        for (std::size_t i = 0; i < 3 && i < leg.Children().size(); ++i) {
            const SceneObject& part = *leg.Children()[i];
            SceneObject& twin = TwinOf(figure, part, side + part.name, lengths[i], *before);
            limb->bonesGeometry[i] = &twin;
            before = twin.Get<Rigidbody>();
        }
        limb->updateDeltas();
        limb->updateBones();
    }

    std::vector<Standing> parts;
    for (const SceneObject* part : figure.Children())
        parts.push_back({part->name, part->LocalPosition(), part->LocalRotation()});
    auto& animator = figure.Add<Animator>();
    animator.controller = FigureClips(parts);
    auto& ragdoll = figure.Add<StridaRagdollSwitch>();
    auto& settle = figure.Add<StridaMix>();
    settle.SetEnabled(false);
    auto& blend = figure.Add<StridaMix>();
    // Takes the fallen pose that the switch holds the parts in, before the walk writes over it, and mixes last.
    auto& fromLimp = figure.Add<StridaMix>();
    fromLimp.state1Order = fromLimpOrder;
    fromLimp.executionOrder = afterTheMixers;
    fromLimp.SetEnabled(false);

    auto& switcher = root.Add<StridaSwitcherWIP>();
    switcher.animationToRagdoll = settle;
    switcher.allToStepper = blend;
    switcher.ragdoller = ragdoll;
    switcher.stepper = stepper;
    switcher.animator = animator;
    switcher.geometry = figure;
    switcher.animationDisplacement = displacement;
    switcher.fromLimp = fromLimp;
}

} // namespace vorrel
