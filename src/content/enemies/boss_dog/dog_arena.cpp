/*
 * Sets up the whole dog fight in the city: the gate, a sitting dog, the boss and the cutscene
 * between them. AddDogArena builds everything in advance with both dogs switched off, then gives
 * the gate and the cutscene to the city's rules; a signal near the cutscene's end switches the
 * boss on. AddBoss puts the boss together piece by piece and stores each piece in BossDog, so its
 * steps depend on earlier ones. Damage, reach and warnings are tied to the attacks by name,
 * through the enemy table and the animator's triggers.
 */
#include "content/enemies/boss_dog/dog_arena.h"

#include "content/city/city_places.h"
#include "content/creatures/bestiary.h"
#include "content/creatures/rig/enemy_animation.h"
#include "content/cutscenes/stage.h"
#include "content/data/data_assets.h"
#include "content/effects/layers.h"
#include "content/enemies/boss_dog/dog_models.h"
#include "content/enemies/boss_dog/dog_parts.h"
#include "content/enemies/warning_signs.h"
#include "content/models/palette.h"
#include "content/robot/pressure_plate.h"
#include "content/scenes/city_rules.h"
#include "content/sounds/dog_voices.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/mechanisms/switches/switch.h"
#include "game/player/combat/fighter.h"
#include "game/world/boss_dog/boss_dog.h"
#include "game/world/boss_dog/boss_dog_arm_transition.h"
#include "game/world/boss_dog/boss_dog_gate.h"
#include "game/world/boss_dog/boss_dog_hit_box.h"
#include "game/world/boss_dog/boss_dog_holo.h"
#include "game/world/boss_dog/boss_dog_only.h"
#include "game/world/boss_dog/dog_sounds.h"
#include "game/world/cutscenes/city_timeline_manager.h"
#include "game/world/enemies/behaviours/animator_behaviours.h"
#include "game/world/enemies/behaviours/boss_dog_transition.h"
#include "game/world/enemies/behaviours/switches.h"
#include "game/world/enemies/enemy_controller.h"
#include "game/world/enemies/enemy_hit_collider.h"
#include "game/world/enemies/enemy_hit_collider_special.h"
#include "kits/auto_rotate/auto_rotate.h"
#include "kits/behaviour_graph/behaviour_graph.h"
#include "kits/behaviour_graph/transitions.h"
#include "kits/camera_rig/impulse_source.h"

namespace vorrel {
namespace {

namespace place = city::place;
using namespace palette;

/// Hit points and what each part may pass on. The boss has 100: two cars and two switches of 20 each, and the body's
/// last 20. A car breaks when it has passed 18, short of its allowance, so that no rounding can leave it whole with
/// the allowance spent; the body passes a fifth of its 100.
struct Toughness {
    static constexpr float car = 90.0f;
    static constexpr float carAllowance = 20.0f;
    static constexpr float body = 100.0f;
    static constexpr float sheep = 60.0f;
};

/// The rows of the dog's attacks in the enemy table.
/// In the dog's own frame, which faces the gate.
constexpr Vec3 armRest{4.4f, 0.0f, 3.4f}; ///< Where the car in a resting arm's jaws stands.
// Measured from the car and shared by the fighting arms and the resting ones, so the bear sits the
// same way in both.
constexpr Vec3 bearBehindCar{0.0f, 1.1f, -1.9f};
constexpr float carScale = 0.6f;
constexpr float fightReach = place::arenaRadius + 1.0f; ///< It fights the deer on its floor, not in the gate.
constexpr float switchTravel = 0.3f;
constexpr Vec3 slamPlace{0.0f, 0.05f, 6.0f}; ///< Where both fists and the chin come down.
constexpr Vec3 stampPlace{1.1f, 0.05f, 2.4f};
constexpr float warningHeight =
    1.4f; ///< Over a bear's head.                    ///< Seconds: quick, for a fist may be on its way.
constexpr Vec3 switchPlace{10.0f, 0.0f, 4.0f};
constexpr Vec3 hologramPlace{0.0f, 10.5f, -1.5f};
constexpr Vec3 sheepSeat{0.0f, 1.75f, -0.35f}; ///< On the cap, from the head's bone.
constexpr float cutsceneLength = 7.0f;

// Gives the bone's place in the dog's own frame, not relative to its parent. The name has to be
// one of the skeleton's, as the index is used unchecked.
const Vec3& BonePosition(const char* bone)
{
    const Skeleton& bones = models::DogBones();
    return bones.Bones()[std::size_t(bones.Find(bone))].position;
}

// The renderer lists its bones in the skeleton's order, which lets an index found in one serve in
// the other. The model needs its skinned renderer before this is called.
SceneObject& BoneOf(SceneObject& model, const char* bone)
{
    return *model.Get<SkinnedMeshRenderer>()->bones.at(std::size_t(models::DogBones().Find(bone)));
}

/// A child of a bone of the dog, at a place in the dog's own frame. The bones rest unturned.
SceneObject& AddOnBone(SceneObject& model, const char* bone, std::string name, const Vec3& position)
{
    // Taking away the bone's own place turns the dog's frame into the bone's. With a bone at (0,
    // 3, 1), the point (4.4, 0, 3.4) becomes (4.4, -3, 2.4). This would go wrong if the bones had
    // a turn at rest.
    return BoneOf(model, bone).AddChild(std::move(name), position - BonePosition(bone));
}

// The size is in the object's own units, so a box under a scaled object shrinks with it. A police
// car's box, for one, is given the full size and ends up at 0.6 of it.
SceneObject& AddSolid(SceneObject& object, const Vec3& size, const Vec3& centre = {})
{
    auto& box = object.Add<BoxCollider>();
    box.size = size;
    box.centre = centre;
    return object;
}

BossDogHitBox& AddPart(SceneObject& object, BossDog& dog, BossDogHitType type, float hp)
{
    auto& part = object.Add<BossDogHitBox>();
    part.bossDog = dog;
    part.hitType = type;
    part.HP = hp;
    // Every part gets the same allowance, whatever its hit points: the cars, the sheep and the
    // armless body.
    part.canDamagePer = Toughness::carAllowance;
    return part;
}

/// A hit volume that the boss's animations switch on, which hurts with the boss's attack of that name.
/// Of the boss's attack of that name, from its row.
float Radius(std::string_view attack)
{
    // The strike volumes, the warning rings and the spin all read their radius from here, so a
    // change in the table moves what hurts and what warns together.
    return data::EnemyAttackMove(EnemyType::BossDog, attack, data::AttackMove::Kind::Animated).Radius;
}

void AddStrikeVolume(SceneObject& parent, const Vec3& position, HitType parts, std::string_view attack)
{
    const float radius = Radius(attack);
    SceneObject& volume = parent.AddChild("Attack Volume", position);
    volume.SetLayer(Layer::EnemyVolume);
    auto& capsule = volume.Add<CapsuleCollider>();
    capsule.radius = radius;
    // A height of twice the radius leaves no straight section, so the capsule is in effect a
    // sphere.
    capsule.height = radius * 2.0f;
    // Starts off, or merely touching the dog would hurt before a strike had begun.
    capsule.SetEnabled(false);
    auto& hit = volume.Add<EnemyHitCollider>();
    hit.hitType = parts;
    hit.enemyType = EnemyType::BossDog;
    hit.attackIndex = data::EnemyAttackIndex(EnemyType::BossDog, attack);
}

/// One arm: its fist with the police car on it, its rest pose, shoulder, pad and torn ragdoll.
void AddArm(SceneObject& boss, SceneObject& model, BossDog& dog, bool isRight)
{
    const float side = isRight ? 1.0f : -1.0f;
    const std::string suffix = isRight ? " R" : " L";
    // Takes its point by value, so the constant passed in is left alone; the left arm's x changes
    // sign and the rest stays.
    const auto mirrored = [side](Vec3 at) {
        at.x *= side;
        return at;
    };
    SceneObject& shoulder =
        AddOnBone(model, models::dog_bone::chest, "Shoulder" + suffix, mirrored(models::dogShoulder));
    SceneObject& pad =
        AddOnBone(model, models::dog_bone::chest, "Shoulder Pad" + suffix, mirrored(models::dogShoulder));
    // A scale of -1 in x makes the left pad out of the one mesh. The shoulder marker at the same
    // spot is a separate object without that scale, so positions taken relative to it are not
    // mirrored.
    pad.SetLocalScale({side, 1, 1});
    pad.Add<MeshRenderer>().mesh = models::DogShoulderPad();
    // Marks where the arm rests. The fist is made next as its sibling at the same place, not as
    // its child, so the fist can travel while the marker stays with the chest.
    SceneObject& origin = AddOnBone(model, models::dog_bone::chest, "Arm Rest" + suffix, mirrored(armRest));

    // The arm ends in a bear that has a police car in its jaws: the car is where the punch lands.
    SceneObject& fist = origin.Parent()->AddChild("Bear Fist" + suffix, origin.LocalPosition());
    SceneObject& bear = fist.AddChild("Bear", bearBehindCar);
    bear.Add<MeshRenderer>().mesh = models::BearFist();
    AddSolid(bear, {2.2f, 2.0f, 2.4f});
    AddStrikeVolume(fist, {0, 1.0f, 0}, isRight ? HitType::RIGHT_HAND : HitType::LEFT_HAND, "Fist");

    SceneObject& car = fist.AddChild("Police Car" + suffix, {}, Yaw(90.0f * side));
    car.SetLocalScale(Vec3(carScale));
    const Creature panda = AddPandaCar(car);
    // Lifted by half the car's height so that the box stands on the ground with the car. It hangs
    // from the scaled car, which is why the creature's size is used as it is.
    SceneObject& carBox = car.AddChild("Car Hit Box", {0, panda.size.y * 0.5f, 0});
    AddSolid(carBox, panda.size);
    AddPart(carBox, dog, isRight ? BossDogHitType::PoliceCarR : BossDogHitType::PoliceCarL, Toughness::car);

    // Hangs from the boss and not from a bone, so the animation doesn't move it. It stays off
    // while the arm is whole.
    SceneObject& torn = boss.AddChild("Torn Arm" + suffix);
    BuildTornArm(torn);
    torn.SetActive(false);

    (isRight ? dog.BearSpine_R : dog.BearSpine_L) = fist;
    (isRight ? dog.Origin_R : dog.Origin_L) = origin;
    (isRight ? dog.Shoulder_R : dog.Shoulder_L) = shoulder;
    (isRight ? dog.DogShoulder_R : dog.DogShoulder_L) = pad;
    (isRight ? dog.BearRagdoll_R : dog.BearRagdoll_L) = torn;
}

void AddSheepRider(SceneObject& model, BossDog& dog)
{
    // AddOnBone takes a place in the dog's frame and subtracts the bone's, so the head's place is
    // added first; what remains is the seat as measured from the head.
    SceneObject& rider =
        AddOnBone(model, models::dog_bone::head, "Sheep Rider", BonePosition(models::dog_bone::head) + sheepSeat);
    rider.SetLocalScale(Vec3(1.3f));
    const Creature sheep = AddSheep(rider);
    SceneObject& box = rider.AddChild("Sheep Hit Box", {0, sheep.size.y * 0.5f, 0});
    AddSolid(box, sheep.size);
    AddPart(box, dog, BossDogHitType::Sheep, Toughness::sheep);
}

/// The stretched spine behind a fist: the way up to the dog's shoulder.
SceneObject& AddWayCube(SceneObject& boss)
{
    // The mesh and its box share one object, so stretching it over a gap stretches what shows and
    // what can be walked on alike.
    SceneObject& way = boss.AddChild("Way Box");
    way.Add<MeshRenderer>().mesh = models::BearSpineSection();
    AddSolid(way, {0.28f, 0.5f, 1.0f});
    return way;
}

SceneObject& AddHologram(SceneObject& boss)
{
    SceneObject& hologram = boss.AddChild("Hologram", hologramPlace);
    hologram.Add<MeshRenderer>().mesh = models::HoloBadge();
    AddSolid(hologram, {0.4f, 3.6f, 3.6f});
    auto& spin = hologram.Add<AutoRotate>();
    spin.speed = 40.0f;
    auto& holo = hologram.Add<BossDogHolo>();
    holo.autoRotate = spin;
    return hologram;
}

/// What is left with both arms gone: it spins, hurts what it meets, and is beaten by its own hit box.
SceneObject& AddArmlessBody(SceneObject& boss)
{
    // Needs the BossDog to be on the boss already, because the hit box at the end refers to it.
    // The body is a sibling of the whole dog, so one can show without the other.
    SceneObject& body = boss.AddChild("Armless Dog");
    auto& only = body.Add<BossDogOnly>();
    only.ragdollPrefab = DogCarcassTemplate();
    body.Add<DogSounds>().DogVoices = sounds::DogVoices();
    body.Get<DogSounds>()->audioSource = body.Add<AudioSource>();

    SceneObject& model = body.AddChild("Model");
    only.animator = AddGiantDogModel(model, false);
    model.Add<BossDogOnlyChild>().bossDogOnly = only;

    auto& spin = body.Add<AutoRotate>();
    spin.speed = 200.0f;
    // The turning, like the harm of the sweep below, is off at first; the body starts out sitting
    // still.
    spin.SetEnabled(false);
    only.autoRotate = spin;

    SceneObject& sweep = body.AddChild("Spin Sweep", {0, 2.0f, 0});
    sweep.SetLayer(Layer::EnemyVolume);
    auto& reach = sweep.Add<CapsuleCollider>();
    reach.radius = Radius("Spin");
    // Centred two metres up, a capsule four metres high reaches from the floor to a height of
    // four, as long as its radius is no more than two.
    reach.height = 4.0f;
    reach.SetTrigger(true);
    auto& hurt = sweep.Add<EnemyHitColliderSpecial>();
    hurt.enemyType = EnemyType::BossDog;
    hurt.attackIndex = data::EnemyAttackIndex(EnemyType::BossDog, "Spin");
    // Unlike the strike volumes, the collider itself stays enabled here and this flag holds back
    // the harm.
    hurt.IsActive = false;
    only.hitCollider = hurt;

    // A second source beside the one for the voices, so the looping whirr and a bark don't compete
    // for one clip. The sound is the last in the list of voices, so a voice added at the end would
    // replace it.
    auto& whirr = body.Add<AudioSource>();
    whirr.clip = sounds::DogVoices().back();
    whirr.loops = true;
    only.rotateSound = whirr;

    SceneObject& box = body.AddChild("Dog Hit Box", {0, 3.0f, 0});
    AddSolid(box, {3.6f, 6.0f, 4.0f});
    AddPart(box, *boss.Get<BossDog>(), BossDogHitType::Dog, Toughness::body);
    body.SetActive(false);
    return body;
}

/// What shows which attack is coming: a mark over the bear that will punch, a ring where a slam or stamp will land.
struct Warnings {
    // These refer to objects in the scene, so the struct itself may be a temporary that ends with
    // the call to AddGraph.
    SceneObject& right;
    SceneObject& left;
    SceneObject& slam;
    SceneObject& stamp;
};

// The fight's loop runs from "Idle", after a pause of 1.4 to 2.6 seconds, to "Choose", on to one
// move and back to "Idle".
void AddGraph(BehaviourGraph& graph, Animator& animator, const Warnings& warnings)
{
    // Gets no transitions, so it is entered and left by code outside this graph. The same goes for
    // "Dead".
    graph.AddState("Idle Far");
    graph.AddState("Idle").With<TimeTransition>(1.4f, 2.6f, "Choose");
    auto& choose = graph.AddState("Choose").Add<BossDogTransition>();
    // These names must match the states added further down, letter for letter.
    choose._FootAttackState = "Foot";
    choose._PunchState_Both = "Punch Both";
    choose._PunchState_L = "Punch L";
    choose._PunchState_R = "Punch R";
    choose._PunchState_L_Long = "Punch L Long";
    choose._PunchState_R_Long = "Punch R Long";
    const auto addMove = [&](const char* state, const char* trigger, SceneObject* warning) {
        const ControllerPtr& moves = animator.controller;
        // Reads the length from the animator's own clip, so retiming a move in the animation
        // retimes the state as well. The trigger must also be the name of an animator state. A
        // short punch of 2.2 seconds keeps its state for 2.5, which leaves time for the fade back
        // to Idle.
        const float seconds = moves->States()[std::size_t(moves->FindState(trigger))].motions.front().clip->length;
        GraphState& move = graph.AddState(state);
        // Null for "Down", which is not an attack and has nothing to warn of.
        if (warning)
            move.Add<ActivateOtherObject>(*warning, true, false);
        move.Add<AgentAnimatorSetTrigger>(trigger).animator = animator;
        move.Add<TimeTransition>(seconds + 0.3f, "Idle");
        animator.AddStateHook<BossDogArmTransition>(trigger);
    };
    addMove("Punch R", "Punch_R", &warnings.right);
    addMove("Punch L", "Punch_L", &warnings.left);
    addMove("Punch R Long", "Punch_R_Long", &warnings.right);
    addMove("Punch L Long", "Punch_L_Long", &warnings.left);
    addMove("Punch Both", "Punch_Both", &warnings.slam);
    addMove("Foot", "Foot", &warnings.stamp);
    addMove("Down", "Down", nullptr);
    graph.AddState("Dead");
}

SceneObject& AddBoss(Scene& scene, const city::Place& at)
{
    SceneObject& boss = scene.Add("Dog Boss", at.position, at.Rotation());
    auto& dog = boss.Add<BossDog>();
    dog.distance_Near = fightReach;
    dog.distance_Far = fightReach + 12.0f;
    boss.Add<DogSounds>().DogVoices = sounds::DogVoices();
    auto& voice = boss.Add<AudioSource>();
    voice.minDistance = 30.0f;
    boss.Get<DogSounds>()->audioSource = voice;

    // The armed dog's model, solid box, health bar and warning rings all hang from this child, so
    // it can be taken away as one when the armless body takes its place.
    SceneObject& whole = boss.AddChild("Dog");
    dog.DogHead = whole;
    SceneObject& model = whole.AddChild("Model");
    Animator& animator = AddGiantDogModel(model, true);
    // Half of the 5.5 height as the centre puts the box's bottom on the floor. The sitting dog
    // uses the same numbers.
    AddSolid(whole, {4.2f, 5.5f, 4.4f}, {0, 2.75f, -0.6f});

    auto& controller = boss.Add<EnemyController>();
    controller.enemyType = EnemyType::BossDog;
    controller.isBoss = true;
    controller.isTumbleEnabled = false;
    controller.animator = animator;
    controller.behaviourGraph = boss.Add<BehaviourGraph>();
    controller.HPBarAndRagdollPosition = whole.AddChild("Health Bar", {0, models::dogHeadTop + 1.0f, 0});
    AddArm(boss, model, dog, true);
    AddArm(boss, model, dog, false);
    // The arms have to be added before this, since the marks hang from the bears on their fists.
    // The name "Bear" must stay the one AddArm gives.
    AddGraph(*controller.behaviourGraph, animator,
             {.right = AddWarningMark(*dog.BearSpine_R->FindChild("Bear"), warningHeight),
              .left = AddWarningMark(*dog.BearSpine_L->FindChild("Bear"), warningHeight),
              .slam = AddWarningRing(whole, slamPlace, Radius("Slam")),
              .stamp = AddWarningRing(whole, stampPlace, Radius("Stamp"))});
    AddSheepRider(model, dog);
    // Fixed to the whole dog, 1.5 metres above the slam's ring, whereas the stamp's volume hangs
    // from the paw's bone and moves with it.
    AddStrikeVolume(whole, slamPlace + Vec3(0, 1.5f, 0), HitType::HEAD, "Slam");
    AddStrikeVolume(BoneOf(model, models::dog_bone::footR), {0, 0, 1.0f}, HitType::RIGHT_LEG, "Stamp");
    boss.Add<Fighter>().ListenTo(animator);

    dog.wayCube = AddWayCube(boss);
    AddHologram(boss);
    dog.dogOnly = AddArmlessBody(boss);

    SceneObject& arrow = boss.AddChild("Way Up", {0, 7.5f, 5.0f});
    effects::AddSystem(arrow, effects::Sparks(14, {cyan, white}, 1.2f), {.loops = true});
    dog.arrowParticle = arrow;
    // Sits at the x and z of slamPlace, written out again here, so moving the slam means moving
    // its dust too.
    dog.bothArmEffect = effects::AddSystem(whole.AddChild("Slam Dust", {0, 0.2f, 6.0f}), effects::Dust(24, 6.0f, 1.2f),
                                           {.waitsForPlay = true});
    dog.footEffect = effects::AddSystem(whole.AddChild("Stamp Dust", {1.1f, 0.2f, 2.6f}), effects::Dust(14, 3.5f, 0.9f),
                                        {.waitsForPlay = true});
    auto& big = boss.Add<ImpulseSource>();
    big.shape = {.amplitude = 0.35f, .duration = 0.6f, .reach = 90.0f};
    dog.impulseSource_Big = big;
    // Put on a child so that the boss's own object keeps a single impulse source.
    auto& small = boss.AddChild("Small Shake").Add<ImpulseSource>();
    small.shape = {.amplitude = 0.15f, .duration = 0.4f, .reach = 60.0f};
    dog.impulseSource_Small = small;

    for (const bool isRight : {true, false}) {
        // The same place with x mirrored: 10 metres to the right or left and 4 ahead in the dog's
        // frame. Offset then turns it into a place in the city. The plates belong to the scene, so
        // switching the boss off leaves them in place.
        const Vec3 local{switchPlace.x * (isRight ? 1.0f : -1.0f), switchPlace.y, switchPlace.z};
        plates::Switch& button = AddPressurePlate(scene, isRight ? "Dog Switch R" : "Dog Switch L", at.Offset(local),
                                                  plates::SwitchKeyType::Deer, red);
        button.duration = switchTravel;
        // Called before the listener below is added, so the dog can't take this starting state for
        // a press.
        button.AlreadyPressed();
        // The side is captured by value because the loop's variable is gone by the time a plate is
        // pressed.
        button.pressedEvent.Add(dog, [&dog, isRight] { dog.OnSwitchPressed(isRight); });
        (isRight ? dog.switch_R : dog.switch_L) = button;
    }
    // Left off until the cutscene's signal, with everything under it already built.
    boss.SetActive(false);
    return boss;
}

/// The arms as they rest, for a dog that only sits or acts.
void AddRestingArms(SceneObject& dog)
{
    // Hung from the object itself and not from bones, so these arms stay still while the body
    // animates. The places come from the same constants as the fighting arms, so the dog doesn't
    // seem to change shape when the fight begins.
    for (const float side : {1.0f, -1.0f}) {
        const Vec3 shoulder{models::dogShoulder.x * side, models::dogShoulder.y, models::dogShoulder.z};
        SceneObject& pad = dog.AddChild("Shoulder Pad", shoulder);
        pad.SetLocalScale({side, 1, 1});
        pad.Add<MeshRenderer>().mesh = models::DogShoulderPad();
        const Vec3 rest{armRest.x * side, armRest.y, armRest.z};
        dog.AddChild("Bear", rest + bearBehindCar).Add<MeshRenderer>().mesh = models::BearFist();
        SceneObject& car = dog.AddChild("Police Car", rest, Yaw(90.0f * side));
        car.SetLocalScale(Vec3(carScale));
        AddPandaCar(car);
    }
}

// Has a model and a solid body but no BossDog or controller, so it can neither fight nor be
// beaten. The gate keeps hold of it.
SceneObject& AddSittingDog(Scene& scene, const city::Place& at)
{
    SceneObject& sitting = scene.Add("Sitting Dog", at.position, at.Rotation());
    AddGiantDogModel(sitting.AddChild("Model"), false);
    AddRestingArms(sitting);
    AddSolid(sitting, {4.2f, 5.5f, 4.4f}, {0, 2.75f, -0.6f});
    sitting.SetActive(false);
    return sitting;
}

BossDogGate& AddGate(Scene& scene)
{
    SceneObject& gate = scene.Add("Dog Gate", place::arenaGate.position, place::arenaGate.Rotation());
    gate.SetLayer(Layer::Zone);
    auto& opening = gate.Add<BoxCollider>();
    opening.size = {place::arenaGateSize.x, place::arenaGateSize.y, 3.0f};
    // Raised by half its height so that the opening starts at the ground. It is a trigger, so it
    // notices who passes without stopping them.
    opening.centre = {0, place::arenaGateSize.y * 0.5f, 0};
    opening.SetTrigger(true);
    return gate.Add<BossDogGate>();
}

/// The dog wakes, looks the deer over and shows its arms; at the end the fight is on, skipped or not.
void DogWakes(Stage& stage, Ref<SceneObject> boss)
{
    stage.HideLiveCast();
    // The scene is played by a dog of its own, built from the same model and resting arms; the
    // real boss stays off meanwhile.
    Actor dog = stage.Cast(
        [](SceneObject& actor) {
            AddGiantDogModel(actor.AddChild("Model"), true);
            AddRestingArms(actor);
        },
        {});
    // The three shots meet without a gap, at 2.4 and 4.8 seconds, and the last runs to the
    // cutscene's full length. Moving one edge means moving its neighbour's too.
    stage.Shot(0.0f, 2.4f, {{-6, 2, 24}, {0, 4, 0}, 50}, {{-4, 3, 16}, {0, 5, 0}, 46});
    stage.Caption(0.3f, 3.0f, "cutscene.dog.wakes");
    stage.Sound(0.6f, sounds::DogVoices()[0]);
    dog.Joint(models::dog_bone::head).TurnTo(0.6f, 1.6f, {-15, 20, 0}).TurnTo(1.8f, 2.6f, {10, 0, 0});
    stage.Shot(2.4f, 4.8f, {{9, 6, 8}, {0, 5.5f, 0}, 40}, {{7, 7, 6}, {0, 6, 0}, 36});
    stage.Sound(2.8f, sounds::DogVoices()[2]);
    stage.Shake(3.0f, {.amplitude = 0.2f, .duration = 1.5f});
    // The fists come down 1.05 seconds into this move, at about 4.05, while the second shot is
    // still on.
    dog.Trigger(3.0f, "Punch_Both");
    stage.Shot(4.8f, cutsceneLength, {{0, 2, 20}, {0, 3, 0}, 55}, {{0, 3, 28}, {0, 4, 0}, 58});
    stage.Caption(4.6f, cutsceneLength, "cutscene.dog.arms");
    stage.Effect(4.9f, EffectType::Explosion_M, {0, 0.5f, 6});
    // Fires at 6.7 seconds. The reference is tested because the boss may have been removed since
    // the cutscene was set up.
    stage.Signal(cutsceneLength - 0.3f, [boss] {
        if (boss)
            boss->SetActive(true);
    });
}

} // namespace

void AddDogArena(Scene& scene, const CityRules& rules)
{
    const city::Place at = place::arenaDog;
    BossDogGate& gate = AddGate(scene);
    gate.Dog_Sit = AddSittingDog(scene, at);
    rules.cutscenes.bossDogGate = gate;
    GiveTheDeerItsKey();
    Ref<SceneObject> boss = AddBoss(scene, at);
    // The lambda runs when the cutscene is staged, after this function has returned, so it takes
    // its reference to the boss by value.
    rules.cutscenes.NormalPlayables[PlayableType::BossDog] =
        AddCutscene(scene, "Dog Wakes", at, cutsceneLength, [boss](Stage& stage) { DogWakes(stage, boss); });
}

} // namespace vorrel
