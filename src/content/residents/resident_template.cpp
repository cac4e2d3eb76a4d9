#include "content/residents/resident_template.h"

#include "content/creatures/residents.h"
#include "content/creatures/rig/resident_animation.h"
#include "content/sounds/resident_sounds.h"
#include "engine/base/enum_names.h"
#include "game/core/constant_scriptable.h"
#include "game/player/equipment/grabbable.h"
#include "game/world/npc/npc_ai_base.h"
#include "game/world/npc/npc_body_waker.h"
#include "game/world/npc/npc_eat.h"
#include "game/world/npc/npc_move_speed.h"
#include "game/world/npc/npc_root.h"
#include "game/world/npc/play_sound.h"
#include "game/world/npc/surface_rotation.h"
#include "game/world/npc/wander_script.h"
#include "kits/puppet/build_puppet.h"

namespace vorrel {
namespace {

using Pastora::IdleState;
using Pastora::MovementState;
using Pastora::WanderScript;

/// m/s: a kick or a ram throws a townsperson a few metres up and some 8 m away, tumbling on from there, so that it
/// lands in the player's view.
constexpr float maxThrowSpeed = 7.0f;
constexpr float maxRiseSpeed = 6.0f;
constexpr float thrownHurt =
    0.25f; ///< Of the blow that the bound holds back: a person takes four or five kicks to die.

/// How each kind lives among the others. Prey sees hunters at 30 m, and hunters smell prey as far.
struct Traits {
    int dominance;
    float awareness;
    float scent;
    float agression;
    float toughness;
    float power;
    float stamina;
    float wanderZone;
    float walkSpeed; ///< m/s.
    float runSpeed;
};

constexpr std::array<Traits, npcTypeCount> traits{{
    {1, 30, 0, 0, 40, 2, 8, 10, 1.1f, 4.2f},      // Rabbit
    {1, 30, 0, 0, 40, 2, 6, 8, 0.6f, 1.8f},       // Penguin
    {1, 0, 0, 0, 100, 5, 10, 8, 1.4f, 3.5f},      // Human
    {1, 30, 0, 0, 200, 20, 10, 12, 1.6f, 4.0f},   // Elephant: a gentle giant that a hippo can chase
    {3, 0, 30, 30, 150, 10, 10, 20, 1.2f, 6.0f},  // Hippo: faster than it looks
    {1, 30, 0, 0, 100, 5, 8, 10, 1.2f, 3.5f},     // Cow
    {2, 30, 30, 25, 100, 10, 10, 20, 1.0f, 5.5f}, // Panda
}};

/// Newton-seconds of a knock for each point of life of a body as heavy as a townsperson: a kick that throws one across
/// the street takes a good part of its life where it lands, and a few of them kill it. A heavier body takes as much
/// more, since the same kick strikes it with as much more momentum: a cow, too, falls to a handful of kicks, not one.
constexpr float knockToughness = 20.0f;
constexpr float personMass = 50.0f;      ///< kg, of a townsperson's ragdoll.
constexpr float footstepRunSpeed = 2.5f; ///< m/s: faster steps sound as strides.
constexpr Vec3 jawOpen{28.0f, 0.0f, 0.0f};
constexpr float agentRadiusPerSize = 0.25f;
constexpr std::string_view pupilSpecies = "Pupil";

void AddSounds(SceneObject& root, Animator& animator, NPCType kind)
{
    const sounds::ResidentSounds& clips = sounds::SoundsOf(kind);
    auto& voice = root.Add<Pastora::PlaySound>();
    voice.animalSound = clips.animalSound;
    voice.walking = clips.walking;
    voice.eating = clips.eating;
    voice.running = clips.running;
    voice.attacking = clips.attacking;
    voice.death = clips.death;
    voice.sleeping = clips.sleeping;
    animator.clipEvent.Add(voice, [&voice, &animator](const AnimationEvent& event) {
        if (event.name == "Footstep") {
            const bool isRunning = animator.GetFloat("MoveSpeed") > footstepRunSpeed * footstepRunSpeed;
            isRunning ? voice.Running() : voice.Walking();
        } else if (event.name == "AnimalSound") {
            voice.AnimalSound();
        } else if (event.name == "Eating") {
            voice.Eating();
        } else if (event.name == "Attacking") {
            voice.Attacking();
        } else if (event.name == "Death") {
            voice.Death();
        } else if (event.name == "Sleeping") {
            voice.Sleeping();
        }
    });
}

void AddWanderer(SceneObject& root, NPCType kind, const ResidentRole& role, Puppet& puppet)
{
    const Traits& kindTraits = traits[std::size_t(kind)];
    auto& brain = root.Add<WanderScript>();
    brain.state = role.state;
    // Classmates are one flock: none of them runs from or hunts another on the way to lunch or about the yard.
    brain.species = role.state == CharacterState::None ? std::string(EnumName(kind)) : std::string(pupilSpecies);
    brain.idleStates = {IdleState{{"Stand", ""}, 3.0f, 8.0f, 60}, IdleState{{"Rest", resident::rest}, 4.0f, 9.0f, 40}};
    brain.movementStates = {MovementState{{"Walk", resident::walk}, 40.0f, kindTraits.walkSpeed, 120.0f},
                            MovementState{{"Run", resident::run}, 40.0f, kindTraits.runSpeed, 240.0f}};
    brain.attackingStates = {{"Attack", resident::attack}};
    brain.deathStates = {{"Death", resident::death}};
    brain.classState = {{"Sit", resident::sit}};
    brain.dominance = kindTraits.dominance;
    brain.awareness = kindTraits.awareness;
    brain.scent = kindTraits.scent;
    brain.agression = kindTraits.agression;
    brain.toughness = kindTraits.toughness;
    brain.power = kindTraits.power;
    brain.stamina = kindTraits.stamina;
    brain.wanderZone = kindTraits.wanderZone;
    brain.constainedToWanderZone = kind != NPCType::Human;
    puppet.lostBalance.Add(brain, &WanderScript::OnLoseBalance);
    puppet.regainedBalance.Add(brain, &WanderScript::OnRegainBalance);
}

void AddAppetite(SceneObject& root, const Creature& creature)
{
    auto& eater = root.Add<NPCEat>();
    if (SceneObject* jaw = creature.model->FindChild(bone::jaw)) {
        eater.jaw = jaw;
        eater.JawOpenMouse = jawOpen;
    }
    root.Add<NPCAIBase>();
}

/// The model hangs from a child of the body that leans to the ground under it, while the animal is on screen.
void AddTilt(SceneObject& body, const Creature& creature)
{
    SceneObject& tilt = body.AddChild("Surface");
    creature.model->SetParent(&tilt);
    auto& visibility = tilt.Add<VisibilityNotifier>();
    auto& surface = tilt.Add<Pastora::SurfaceRotation>();
    surface.visibility = visibility;
}

} // namespace

void BuildResident(SceneObject& root, NPCType kind, const ResidentRole& role)
{
    const Traits& kindTraits = traits[std::size_t(kind)];
    const float scale = ResidentScale(kind);
    SceneObject& body = root.AddChild("Body");
    const Creature creature = AddResident(body, kind, role.colourway);
    Puppet& puppet = BuildPuppet(root.AddChild("Ragdoll"), *creature.model, creature.ragdoll, Layer::NPCRagdoll);
    puppet.knocksWhole = true;
    puppet.maxThrowSpeed = maxThrowSpeed;
    puppet.maxRiseSpeed = maxRiseSpeed;
    puppet.heldBackShare = thrownHurt;
    // The saucer's beam takes up whoever wanders under it, by the tag on the pelvis; hands may not. It keeps whom it
    // takes, so the hungry, who wait for the meal that the player brings, are not its to take.
    if (!role.isHungry) {
        puppet.Pelvis().Object().tag = ConstantScriptable::Tag_Grabbable;
        puppet.Pelvis().Object().Add<Grabbable>().isForHands = false;
    }
    AddTilt(body, creature);
    body.SetLocalScale(Vec3(scale));
    puppet.Object().SetLocalScale(Vec3(scale));

    auto& agent = root.Add<NavMeshAgent>();
    agent.radius = (creature.size.x + creature.size.z) * agentRadiusPerSize * scale;
    agent.speed = kindTraits.walkSpeed;

    auto& npc = root.Add<NPCRoot>();
    npc.npcType = kind;
    npc.head = creature.head;
    npc.walkSpeed = kindTraits.walkSpeed;
    npc.runSpeed = kindTraits.runSpeed;
    npc.turnSpeed = 240.0f;
    npc.toughness = knockToughness * puppet.Mass() / personMass;

    root.Add<NPCMoveSpeed>().animator = *creature.animator;
    root.Add<NPCBodyWaker>().puppet = puppet;
    AddSounds(root, *creature.animator, kind);
    if (role.isHungry)
        AddAppetite(root, creature);
    else if (!role.isStill)
        AddWanderer(root, kind, role, puppet);
}

} // namespace vorrel
