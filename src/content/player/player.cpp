/*
 * Assembles the player: a hub on the root, a deer below it, and then one system after another,
 * each registering itself in the hub. The order of the calls in BuildPlayer matters, because later
 * steps read what earlier ones left there. The ragdoll, for instance, must exist before the
 * camera, which takes the puppet's chest as a target parent, and the skins before the bread, which
 * looks up the VMesh on the hub's object.
 */
#include "content/player/player.h"

#include "content/creatures/deer.h"
#include "content/equipment/equipment_templates.h"
#include "content/player/human/human_form.h"
#include "content/player/player_parts.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "game/player/attack/vadd_force.h"
#include "game/player/checkers/venemy_checker.h"
#include "game/player/health/vhitbox.h"
#include "game/player/vinput_manager.h"
#include "game/player/vmesh.h"
#include "game/player/vposition.h"
#include "kits/puppet/build_puppet.h"

namespace vorrel {
namespace {

void AddRagdoll(VorrelManager& hub, const Deer& deer)
{
    Puppet& puppet = BuildPuppet(hub.Object().AddChild("Puppet"), *deer.model, deer.ragdoll, Layer::PlayerRagdoll);
    puppet.mappingWeight = 0.0f;
    hub.VorrelPuppet = puppet;
    hub.VorrelPuppetPelvisRigidbody = puppet.Pelvis();
    hub.VorrelPuppetNeckRigidbody = puppet.Limb(deer.neck->name);

    // Two forces act on the same pelvis. This one has its torque switched off and the next one its
    // force, so pushing and spinning keep separate strengths, 12 against 3.
    auto& steering = puppet.Pelvis().Object().Add<VAddForce>();
    steering.forceMode = ForceMode::VelocityChange;
    steering.force = 12.0f;
    steering.enabledTorque = false;

    auto& tumbling = puppet.Pelvis().Object().Add<VAddForce>();
    tumbling.forceMode = ForceMode::VelocityChange;
    tumbling.force = 3.0f;
    tumbling.enabledForce = false;
}

// The antler renderers go into two sets: with the skin as part of the whole deer, and on their own
// next to the pair of materials meant for them.
void AddSkins(SceneObject& root, const Deer& deer)
{
    auto& skins = root.Add<VMesh>();
    skins.NormalSMRSet = {deer.skin, deer.antlers, deer.spaceAntlers};
    skins.Antlers = {deer.antlers, deer.spaceAntlers};
    skins.AntlersMaterialSet = {deer.plainAntlerMaterial, deer.flashAntlerMaterial};
}

// Needs the hit box that AddHealth stores in the hub. The checker and the obstacle share its
// object and so go where it goes.
void MeetEnemies(VorrelManager& hub)
{
    SceneObject& middle = hub.VHitboxScript->Object();
    hub.VEnemyChecker = middle.Add<VEnemyChecker>();
    middle.Add<NavMeshObstacle>().radius = 0.9f;
}

void BuildPlayer(SceneObject& root)
{
    auto& hub = root.Add<VorrelManager>();
    root.Add<VInputManager>();
    root.Add<VPosition>();

    SceneObject& body = root.AddChild("Deer");
    const Deer deer = AddDeer(body);
    hub.Animator_Normal = deer.animator;

    AddSkins(root, deer);
    AddRagdoll(hub, deer);
    player::AddLegs(hub, body, deer);
    player::AddHealth(hub, body, deer);
    player::AddRider(hub, body);
    MeetEnemies(hub);
    player::AddAttack(hub, body, deer);
    SceneObject& sight = player::AddCamera(hub, body, deer);
    player::AddNeck(hub, body, deer, sight);
    player::AddBread(hub, body, deer);
    player::AddHumanForm(hub, root);
    // AddBread covers only the states that the deer's own body can serve. The places for Human and
    // Ride are read through the hub's human and rider scripts, so this has to follow both AddRider
    // and AddHumanForm.
    player::AddBreadStands(hub);
    player::AddWearables(hub, body, deer);
    player::AddCivilChecker(sight);
}

} // namespace

// The template is made on the first call and kept until the program ends, so callers may hold on
// to the reference.
const Template& PlayerTemplate()
{
    static const Template player("Player", BuildPlayer);
    return player;
}

} // namespace vorrel
