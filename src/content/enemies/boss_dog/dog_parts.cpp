/*
 * Turns the dog's meshes into scene objects. The giant is a skinned model driven by an animator,
 * while the torn arm and the small carcass are rows of rigid bodies made by one shared chain
 * builder. The carcass also gets what it needs to be carried and to work a switch.
 */
#include "content/enemies/boss_dog/dog_parts.h"

#include "content/enemies/boss_dog/dog_animation.h"
#include "content/enemies/boss_dog/dog_models.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/core/constant_scriptable.h"
#include "game/mechanisms/switches/switch.h"
#include "game/player/equipment/grabbable.h"

namespace vorrel {
namespace {

// One body of a limp chain. Its position is in the root's space, and its box is centred on the
// mesh's origin.
struct Link {
    std::string name;
    MeshPtr mesh;
    Vec3 position;
    Vec3 size;         ///< Of its box.
    float mass = 5.0f; ///< In kilograms.
};

/// Bodies in a row, each hanging from the one before by a loose joint. Returns them in order.
std::vector<SceneObject*> AddLimpChain(SceneObject& root, const std::vector<Link>& links)
{
    std::vector<SceneObject*> bodies;
    for (const Link& link : links) {
        SceneObject& part = root.AddChild(link.name, link.position);
        part.SetLayer(Layer::EnemyRagdoll);
        part.Add<MeshRenderer>().mesh = link.mesh;
        part.Add<BoxCollider>().size = link.size;
        auto& body = part.Add<Rigidbody>();
        body.SetMass(link.mass);
        body.SetDrag(0.1f, 0.8f);
        // The first link has nothing to hang from, so it gets no joint.
        if (!bodies.empty()) {
            auto& joint = part.Add<SwingJoint>();
            // Half the way to the previous body, seen from this one. For the hips: chest (0, 0.45,
            // 0.25) minus hips (0, 0.4, -0.4), halved, is (0, 0.025, 0.325). This relies on all
            // links being unrotated children of the same root.
            joint.anchor = (bodies.back()->LocalPosition() - link.position) * 0.5f;
            joint.swingLimit = 35.0f;
            joint.twistLimit = 15.0f;
            joint.damping = 2.0f;
            joint.Connect(bodies.back()->Get<Rigidbody>());
        }
        bodies.push_back(&part);
    }
    return bodies;
}

void BuildDogCarcass(SceneObject& root)
{
    const std::vector<SceneObject*> parts =
        AddLimpChain(root, {{"Head", models::SmallDogHead(), {0, 0.45f, 0.75f}, {0.5f, 0.5f, 0.5f}, 4.0f},
                            {"Chest", models::SmallDogChest(), {0, 0.45f, 0.25f}, {0.6f, 0.6f, 0.7f}, 9.0f},
                            {"Hips", models::SmallDogHips(), {0, 0.4f, -0.4f}, {0.55f, 0.55f, 0.6f}, 7.0f}});
    // Index 1 depends on the order of the list above. The chest is the middle link, so head and
    // hips both hang from the part that is held.
    SceneObject& chest = *parts[1];
    chest.tag = ConstantScriptable::Tag_Grabbable;
    chest.Add<Grabbable>().Buffer = {0, 0.3f, 0};

    // A key of its own shape, so that the plate notices it wherever the body lies on it.
    SceneObject& key = chest.AddChild("Dog Key");
    auto& reach = key.Add<BoxCollider>();
    reach.size = {0.8f, 0.8f, 1.6f};
    // A trigger only notices overlaps, so this large box does not prop the body up or push things
    // away.
    reach.SetTrigger(true);
    key.Add<plates::SwitchKey>().KeyType = plates::SwitchKeyType::Dog;
}

} // namespace

Animator& AddGiantDogModel(SceneObject& model, bool isBoss)
{
    auto& skin = model.Add<SkinnedMeshRenderer>();
    skin.mesh = models::GiantDog();
    skin.bones = models::DogBones().Build(model);
    auto& animator = model.Add<Animator>();
    // Both variants share mesh and skeleton and differ only in their animation states.
    animator.controller = isBoss ? GiantDogAnimation() : DogBodyAnimation();
    return animator;
}

// The links are 2 long and 2.1 apart, which leaves 0.1 between their boxes so that neighbours do
// not start out overlapping. The first sits further back, at -3, to clear the bear's head and
// neck.
void BuildTornArm(SceneObject& root)
{
    AddLimpChain(root, {{"Bear", models::BearFist(), {}, {2.2f, 2.0f, 2.4f}, 60.0f},
                        {"Spine 1", models::BearSpineLink(2.0f), {0, 0, -3.0f}, {1.1f, 1.1f, 2.0f}, 30.0f},
                        {"Spine 2", models::BearSpineLink(2.0f), {0, 0, -5.1f}, {1.1f, 1.1f, 2.0f}, 30.0f},
                        {"Spine 3", models::BearSpineLink(2.0f), {0, 0, -7.2f}, {1.1f, 1.1f, 2.0f}, 30.0f}});
}

const Template& DogCarcassTemplate()
{
    static const Template carcass("Beaten Dog", BuildDogCarcass);
    return carcass;
}

} // namespace vorrel
