/*
 * Puts together the heavier police enemies, each from a creature, an enemy body and a graph of
 * states. An enemy's builder adds the creature and the body first and the states last, because
 * reaches and effects are worked out from the body's size and kind. States are linked by name: the
 * hunt leads to a choice or straight to an attack, the attack to "Rest", and the rest back to the
 * hunt. A strike's name also finds its row in the data, so it cannot be changed here alone.
 */
#include "content/enemies/special_enemies.h"

#include "content/creatures/bestiary.h"
#include "content/data/data_assets.h"
#include "content/enemies/attack_particles.h"
#include "content/enemies/beam_gun.h"
#include "content/enemies/tactics.h"
#include "content/models/palette.h"
#include "content/sounds/effect_sounds.h"
#include "content/sounds/enemy_voices.h"
#include "engine/base/enum_names.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/audio/random_pitch_player.h"
#include "game/world/enemies/behaviours/animator_behaviours.h"
#include "game/world/enemies/behaviours/attack_choices.h"
#include "game/world/enemies/behaviours/beam_behaviours.h"
#include "game/world/enemies/behaviours/player_targeting.h"
#include "game/world/enemies/special/sheep_missile.h"
#include "game/world/enemies/special/sheep_muscle.h"
#include "game/world/enemies/special/tv_man.h"
#include "kits/behaviour_graph/transitions.h"
#include "kits/modelling/model_builder.h"

namespace vorrel {
namespace {

constexpr EnemyBuild heavy{.turnSpeed = 140.0f, .acceleration = 8.0f, .tumbles = false};
constexpr float futureKoalaMiniScale = 0.45f;

// Measured from the middle of the body, so that a deep creature need not push into the player
// first: a depth of 2 m and a radius of 0.8 m give 1 + 0.8 = 1.8 m.
float Reach(const EnemyBody& body, float radius)
{
    return body.creature.size.z * 0.5f + radius;
}

/// Walks up, throws a punch or two, and lets the player answer.
void AddBrawl(EnemyBody& body, float speed)
{
    AddHunt(body, speed, Reach(body, 0.8f), "Punch");
    AddStrike(body, {.name = "Punch", .next = "Rest"});
    AddRest(body, "Rest", 1.2f);
}

/// The missile's cone, with the sheep's face at the front and a flame at the back.
MeshPtr MissileMesh()
{
    // Built on the first call and shared by every missile after it. The nose points along +z: the
    // face lies at 0.4, and the flame runs back from -0.5 to -0.85.
    static const MeshPtr mesh = [] {
        ModelBuilder model;
        model.Use(palette::white).Ellipsoid({0, 0, 0.05f}, {0.32f, 0.32f, 0.42f}, 7);
        model.Use(Lerp(palette::hoof, palette::slate, 0.35f)).Ellipsoid({0, -0.02f, 0.4f}, {0.16f, 0.15f, 0.16f}, 6);
        model.Use(palette::red).Lathe({{0.0f, -0.5f}, {0.22f, -0.35f}, {0.25f, -0.15f}}, 7);
        model.Mirrored([&](int) {
            model.Use(palette::red).Box({0.28f, 0, -0.3f}, {0.2f, 0.04f, 0.24f});
            model.Use(palette::white).Ellipsoid({0.08f, 0.07f, 0.53f}, Vec3(0.045f), 5);
            model.Use(palette::ink).Ellipsoid({0.085f, 0.07f, 0.57f}, Vec3(0.022f), 4);
        });
        model.Use({palette::orange, 1.0f}).Rod({0, 0, -0.5f}, {0, 0, -0.85f}, 0.14f, 0.0f, 6);
        return model.Finish();
    }();
    return mesh;
}

void AddMissileLaunchers(SheepMuscle& muscle, EnemyBody& body)
{
    const float top = body.creature.size.y;
    // One spot above the head and one at each side: on a creature 3 m tall they are 3.9 m and 2.4
    // m up.
    for (const Vec3& spot : {Vec3(-1.6f, top * 0.8f, 0.2f), Vec3(0, top + 0.9f, -0.2f), Vec3(1.6f, top * 0.8f, 0.2f)})
        muscle.SpawnPositions.emplace_back(body.root.AddChild("Missile Spawn", spot));
    const EnemyType launcher = body.controller.enemyType;
    // The kind is captured by value, since a missile can be built after this function has
    // returned. It is part of the name because the missile's hits depend on it.
    muscle.sheepMissile = Template(fmt::format("Enemies/{} Missile", EnumName(launcher)),
                                   [launcher](SceneObject& missile) { BuildSheepMissile(missile, launcher); });
}

void AddBlastEffects(SheepMuscle& muscle, EnemyBody& body)
{
    muscle.explosion = AddSparks(body.root, 5.0f);
    SceneObject& bang = body.root.AddChild("Blast Sound");
    auto& source = bang.Add<AudioSource>();
    source.clip = sounds::EffectSound(EffectType::Explosion_M);
    muscle.explosionAudio = bang.Add<RandomPitchPlayer>();
    auto& voice = body.root.Add<AudioSource>();
    muscle.voice = voice;
    muscle.Voices = sounds::EnemyVoices(body.controller.enemyType).damaged;
}

/// One of the muscle sheep's animations, with what its events call, for as long as the clip lasts.
void AddShowOff(EnemyBody& body, const std::string& move, float seconds)
{
    // `move` names both the state and the animator's bool, so the two have to stay the same. The
    // caller has to add "Rest".
    body.graph.AddState(move)
        .With<AgentAnimatorSetBool>(move, true)
        .With<AgentLookAtDeer>(60.0f)
        .With<TimeTransition>(seconds, "Rest");
}

} // namespace

void BuildKoala(SceneObject& root, EnemyType type, const Creature& creature, const Color& beamColour)
{
    EnemyBody body = AddEnemyBody(root, type, creature, heavy);
    // Every kind but the mini is a boss, so a new kind passed in here becomes one too.
    body.controller.isBoss = type != EnemyType::Koala_Big_Future_Mini;
    KoalaBeam& beam = AddBeamGun(body, body.root.AddChild("Chest Beam", {0, body.creature.size.y * 0.6f, 0.6f}), "Beam",
                                 beamColour, 0.8f);
    AddHunt(body, 4.0f, 16.0f, "Choose");
    // Near goes to the first state, far to the second. With a body 2 m deep the border is 1 + 2.5
    // = 3.5 m: a player at 3 m is swiped at, one at 10 m gets the beam.
    body.graph.AddState("Choose").With<DeerDistanceTransition>(Reach(body, 2.5f), "Swipe", "Beam");
    AddStrike(body, {.name = "Swipe", .next = "Rest"});
    auto& hum = beam.Object().Add<AudioSource>();
    hum.clip = sounds::EffectSound(EffectType::LightSaber);
    hum.loops = hum.isSpatial = true;
    // Turns at 25 while it fires, against 300 when a strike takes aim, so the beam can be outrun.
    GraphState& firing = body.graph.AddState("Beam").With<AgentLookAtDeer>(25.0f);
    auto& beams = firing.Add<AgentBeam>();
    beams.KoalaBeams = {beam};
    beams.audioSource = hum;
    firing.Add<TimeTransition>(3.0f, "Rest");
    AddRest(body, "Rest", 1.8f);
}

void BuildTVMan(SceneObject& root)
{
    const TVManCreature creature = AddTVMan(root);
    auto& tvMan = root.Add<TVMan>();
    tvMan.tvMeshRenderer = *creature.screen;
    EnemyBody body = AddEnemyBody(tvMan, EnemyType::TVMAN, creature);
    AddBrawl(body, 4.5f);
}

void BuildSheepMuscle(SceneObject& root)
{
    BuildMuscleSheep(root, EnemyType::SheepMuscle, AddMuscleSheep(root), EnemyType::Sheep);
}

EnemyBody BuildMuscleSheep(SceneObject& root, EnemyType type, const Creature& creature, EnemyType summoned)
{
    EnemyBody body = AddEnemyBody(root, type, creature, heavy);
    body.controller.isBoss = type == EnemyType::SheepMuscle;
    auto& muscle = root.Add<SheepMuscle>();
    muscle.animator = *body.creature.animator;
    muscle.spawnEnemyType = summoned;
    muscle.sheepSpawnTransform = body.root.AddChild("Summon Point", {0, 0, 3.0f});
    AddMissileLaunchers(muscle, body);
    AddBlastEffects(muscle, body);

    AddHunt(body, 3.5f, 22.0f, "Choose");
    // These names have to match the states added below. A link may name a state before it exists,
    // as the hunt's does with "Choose".
    auto& choice = body.graph.AddState("Choose").Add<SheepMuscleTransition>();
    choice._MissileState = "Missiles";
    choice._SpawnState = "Summon";
    choice._ExplosionState = "Blast";
    choice._Target = body.player; // Written by the hunt.
    choice.distance_Missle = 14.0f;
    choice.distance_Spawn = Reach(body, 4.0f);
    AddShowOff(body, "Missiles", 1.5f);
    AddShowOff(body, "Summon", 1.6f);
    AddStrike(body, {.name = "Blast", .shakesGround = true, .next = "Rest"});
    AddRest(body, "Rest", 2.0f);
    return body;
}

void BuildSheepMissile(SceneObject& root, EnemyType launcher)
{
    constexpr float radius = 0.4f;
    auto& renderer = root.AddChild("Cone").Add<MeshRenderer>();
    renderer.mesh = MissileMesh();
    root.SetLayer(Layer::Default);
    root.Add<SphereCollider>().radius = radius;
    auto& missile = root.Add<SheepMissile>();
    missile.Durability = 0.3f;
    missile.noise = {40.0f, 40.0f};
    missile.noiseSpeed = 0.8f;
    missile.effect = EffectType::Explosion_M;

    // The root's sphere is solid with a radius of 0.4 m; the fuse is a trigger of 0.44 m, so it
    // reaches 4 cm past the solid surface and can overlap what the missile merely bumps into.
    SceneObject& fuse = root.AddChild("Fuse");
    fuse.SetLayer(Layer::EnemyVolume);
    auto& trigger = fuse.Add<SphereCollider>();
    trigger.radius = radius * 1.1f;
    trigger.SetTrigger(true);
    auto& hit = fuse.Add<SheepMissileHitCollider>();
    hit.enemyType = launcher;
    // The attack's name in the launcher's data, not the graph's state, which is called "Missiles".
    hit.attackIndex = data::EnemyAttackIndex(launcher, "Missile");
    hit.sheepMissile = missile;
}

void BuildBigKoala(SceneObject& root)
{
    BuildKoala(root, EnemyType::Koala_Big, AddBigKoala(root), palette::yellow);
}

void BuildFutureKoala(SceneObject& root)
{
    BuildKoala(root, EnemyType::Koala_Big_Future, AddFutureKoala(root), palette::magenta);
}

void BuildFutureKoalaMini(SceneObject& root)
{
    BuildKoala(root, EnemyType::Koala_Big_Future_Mini, AddFutureKoala(root), palette::cyan);
    // Scaled after the build, so the graph's distances come from the full-sized creature and do
    // not shrink with it: the hunt still ends at 16 m.
    root.SetLocalScale(Vec3(futureKoalaMiniScale));
}

} // namespace vorrel
