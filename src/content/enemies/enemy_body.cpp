/*
 * Turns a creature into an enemy that tactics can be wired to. Control enters through either
 * `AddEnemyBody`; the shorter one adds a plain `EnemyController` and hands over to the other. That
 * one gives the root its agent and behaviour graph, hangs the health bar and hit box on the
 * pelvis, and builds a ragdoll if the creature has limbs. The creature must already have its
 * pelvis, and its animator and model are passed on from here.
 */
#include "content/enemies/enemy_body.h"

#include "game/core/constant_scriptable.h"
#include "game/player/equipment/grabbable.h"
#include "game/world/enemies/agent_animation_controller.h"
#include "game/world/enemies/enemy_agent_controller.h"
#include "game/world/enemies/enemy_blow_off.h"
#include "game/world/enemies/enemy_corpse.h"
#include "game/world/enemies/enemy_hit_box.h"
#include "kits/puppet/build_puppet.h"

namespace vorrel {
namespace {

constexpr float lyingTime = 2.2f;
constexpr float hitBoxClearance = 0.25f; ///< Above the ground, so that it meets no kerb.

/// A child of the bone that starts out at a point of the body's space, and goes along when the body tumbles.
SceneObject& AddToBone(SceneObject& root, SceneObject& bone, std::string name, const Vec3& position)
{
    // Added under the root first, so that `position` is read in the body's space and not in the
    // bone's.
    SceneObject& child = root.AddChild(std::move(name), position);
    child.SetParent(&bone);
    return child;
}

SceneObject& AddHitBox(SceneObject& root, const Creature& creature)
{
    // A creature 1.5 high gets a box 1.25 high with its middle at 0.875, so it spans 0.25 to 1.5.
    // One no taller than the clearance would leave no height.
    const Vec3 size = creature.size - axis::up * hitBoxClearance;
    SceneObject& hitBox = AddToBone(root, *creature.pelvis, "Hit Box", axis::up * (hitBoxClearance + size.y * 0.5f));
    hitBox.SetLayer(Layer::EnemyHitCollider);
    hitBox.Add<BoxCollider>().size = size;
    hitBox.Add<EnemyHitBox>();
    hitBox.Add<EnemyBlowOff>();
    return hitBox;
}

/// The human's hand notices the enemy by its hit box, and holds it by its ragdoll's pelvis.
void MakeGrabbable(SceneObject& hitBox, EnemyController& controller)
{
    hitBox.tag = ConstantScriptable::Tag_Grabbable;
    hitBox.Add<Grabbable>()._enemyController = controller;
}

void AddLegs(SceneObject& root, const Creature& creature, const EnemyBuild& build)
{
    auto& agent = root.Add<NavMeshAgent>();
    // Slightly more than a quarter of width plus length: 0.8 by 1.4 gives 0.59.
    agent.radius = (creature.size.x + creature.size.z) * 0.27f;
    agent.angularSpeed = build.turnSpeed;
    agent.acceleration = build.acceleration;
    root.Add<EnemyAgentController>();
    root.Add<AgentAnimationController>();
}

} // namespace

EnemyBody AddEnemyBody(SceneObject& root, EnemyType type, const Creature& creature, const EnemyBuild& build)
{
    return AddEnemyBody(root.Add<EnemyController>(), type, creature, build);
}

EnemyBody AddEnemyBody(EnemyController& controller, EnemyType type, const Creature& creature, const EnemyBuild& build)
{
    SceneObject& root = controller.Object();
    AddLegs(root, creature, build);

    controller.enemyType = type;
    controller.animator = creature.animator;
    controller.behaviourGraph = root.Add<BehaviourGraph>();
    controller.isTumbleEnabled = build.tumbles;
    controller.waitToRevive = lyingTime;
    controller.HPBarAndRagdollPosition = AddToBone(root, *creature.pelvis, "Health Bar", axis::up * creature.size.y);
    // Without limbs there is no rig and no `EnemyCorpse`, and the check below then leaves the hit
    // box ungrabbable.
    if (!creature.ragdoll.limbs.empty()) {
        controller.ragdollRig =
            BuildPuppet(root.AddChild("Ragdoll"), *creature.model, creature.ragdoll, Layer::EnemyRagdoll);
        root.Add<EnemyCorpse>();
    }
    SceneObject& hitBox = AddHitBox(root, creature);
    if (controller.ragdollRig)
        MakeGrabbable(hitBox, controller);
    return {root, creature, controller, *controller.behaviourGraph, hitBox};
}

} // namespace vorrel
