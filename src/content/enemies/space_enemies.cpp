#include "content/enemies/space_enemies.h"

#include "content/creatures/bestiary.h"
#include "content/enemies/beam_gun.h"
#include "content/enemies/special_enemies.h"
#include "content/enemies/tactics.h"
#include "content/enemies/warning_signs.h"
#include "content/models/palette.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/world/enemies/behaviours/animator_behaviours.h"
#include "game/world/enemies/behaviours/beam_behaviours.h"
#include "game/world/enemies/behaviours/player_targeting.h"
#include "game/world/enemies/behaviours/switches.h"
#include "game/world/enemies/special/koala_beam.h"
#include "game/world/enemies/special/sheep_muscle.h"
#include "kits/behaviour_graph/transitions.h"
#include "kits/modelling/model_builder.h"

namespace vorrel {
namespace {

/// A bubble of glass round the head, a collar under it and an aerial with a lamp, for a head of radius 1.
MeshPtr HelmetFrame()
{
    static const MeshPtr mesh = [] {
        ModelBuilder model;
        model.Use(palette::white).Lathe({{0.55f, -1.15f}, {0.85f, -1.08f}, {0.85f, -0.9f}, {0.6f, -0.84f}}, 12);
        model.Use(palette::steel).Rod({0.55f, 0.9f, -0.2f}, {0.7f, 1.6f, -0.3f}, 0.04f, 0.03f, 4);
        model.Use({palette::red, 1.0f}).Ellipsoid({0.7f, 1.65f, -0.3f}, Vec3(0.1f), 5);
        return model.Finish();
    }();
    return mesh;
}

MeshPtr HelmetGlass()
{
    static const MeshPtr mesh = ModelBuilder().Use(palette::glass).Ellipsoid({0, 0.2f, 0}, Vec3(1.28f), 10).Finish();
    return mesh;
}

float Reach(const EnemyBody& body, float radius)
{
    return body.creature.size.z * 0.5f + radius;
}

constexpr EnemyBuild heavy{.turnSpeed = 140.0f, .acceleration = 8.0f, .tumbles = false};
constexpr int spaceSummonCap = 10;
/// Seconds that the crew hold off once a fallen deer is up again, for it to see where they are.
constexpr float fallenGrace = 1.0f;

/// How much wider and taller than its body the smallest crew are hit, helmet and all, or the beam could hardly find
/// them from a few metres off.
constexpr Vec3 smallCrewHitMargin{0.5f, 0.45f, 0.35f};

/// Grows the hit box by the margin, upwards only, so that it stays clear of the ground.
void WidenHitBox(const EnemyBody& body, const Vec3& margin)
{
    auto* box = body.hitBox.Get<BoxCollider>();
    if (!box)
        return;
    box->size += margin;
    box->centre += axis::up * (margin.y * 0.5f);
}

} // namespace

void AddSpaceHelmet(const Creature& creature, const Vec3& centre, float radius)
{
    SceneObject& helmet = creature.head->AddChild("Space Helmet", centre);
    helmet.SetLocalScale(Vec3(radius));
    helmet.AddChild("Frame").Add<MeshRenderer>().mesh = HelmetFrame();
    auto& glass = helmet.AddChild("Glass").Add<MeshRenderer>();
    glass.mesh = HelmetGlass();
    glass.tint = Color(1.0f, 1.0f, 1.0f, 0.45f);
    glass.castsShadow = false;
}

namespace {

/// The creature in a helmet for a head of that radius and middle.
Creature Suited(SceneObject& body, Creature (*add)(SceneObject&), const Vec3& headMiddle, float headRadius)
{
    const Creature creature = add(body);
    AddSpaceHelmet(creature, headMiddle, headRadius);
    return creature;
}

} // namespace

Creature AddSuitedSheep(SceneObject& body)
{
    return Suited(body, AddSheep, {0, 0.05f, 0.1f}, 0.22f);
}

Creature AddSuitedBear(SceneObject& body)
{
    return Suited(body, AddSpaceBear, {0, 0.4f, 0.15f}, 0.62f);
}

Creature AddSuitedMonkey(SceneObject& body)
{
    return Suited(body, AddBigMonkey, {0, 0.95f, 0.3f}, 1.0f);
}

void BuildSpaceSheep(SceneObject& root)
{
    const Creature sheep = AddSuitedSheep(root);
    EnemyBody body = AddEnemyBody(root, EnemyType::You_Sheep, sheep);
    WidenHitBox(body, smallCrewHitMargin);
    AddHunt(body, 5.0f, 2.5f, "Butt");
    AddStrike(body, {.name = "Butt", .next = "Rest"});
    AddRest(body, "Rest", 1.4f);
    SpareTheFallen(body, fallenGrace);
}

void BuildSpaceMuscleSheep(SceneObject& root)
{
    const Creature sheep = Suited(
        root, [](SceneObject& body) { return AddMuscleSheep(body, false); }, {0, 0.2f, 0.3f}, 0.62f);
    EnemyBody body = BuildMuscleSheep(root, EnemyType::You_Sheep_Muscle, sheep, EnemyType::You_Sheep);
    SpareTheFallen(body, fallenGrace);
    // On the moon its summons stop while a handful stand about, missiles counted, or the crew would never end.
    root.Get<SheepMuscle>()->summonCap = spaceSummonCap;
}

/// Lumbers up and swats, then stands and roars.
void BuildSpaceBear(SceneObject& root)
{
    const Creature bear = AddSuitedBear(root);
    EnemyBody body = AddEnemyBody(root, EnemyType::You_Bear, bear, heavy);
    AddHunt(body, 5.0f, Reach(body, 1.6f), "Swat");
    AddStrike(body, {.name = "Swat", .next = "Rest"});
    AddRest(body, "Rest", 1.6f);
    SpareTheFallen(body, fallenGrace);
}

/// A robot that marches straight through whatever stands in its lane.
void BuildSpaceWalker(SceneObject& root)
{
    EnemyBody body = AddEnemyBody(root, EnemyType::You_Walker, AddSpaceWalker(root), heavy);
    AddHunt(body, 4.0f, 12.0f, "March");
    AddCharge(body, {.name = "March", .next = "Rest"});
    AddRest(body, "Rest", 1.5f);
    SpareTheFallen(body, fallenGrace);
}

/// It raises its paws under a mark, and its animation fires the beam and stops it again; a swipe comes from near.
void BuildSpaceKoala(SceneObject& root)
{
    const Creature koala = Suited(root, AddSpaceKoala, {0, 0.4f, 0.1f}, 0.7f);
    EnemyBody body = AddEnemyBody(root, EnemyType::You_Koala, koala, heavy);
    auto& events = root.Add<YouKoala>();
    events.fsm = body.graph;
    events.animator = *koala.animator;
    KoalaBeam& beam =
        AddBeamGun(body, root.AddChild("Chest Beam", {0, koala.size.y * 0.6f, 0.6f}), "Beam", palette::cyan);

    AddHunt(body, 4.0f, 16.0f, "Choose");
    body.graph.AddState("Choose").With<DeerDistanceTransition>(Reach(body, 2.5f), "Swipe", "Aim");
    AddStrike(body, {.name = "Swipe", .next = "Idle"});
    SceneObject& mark = AddWarningMark(body.root, koala.size.y + 0.3f);
    body.graph.AddState("Aim")
        .With<ActivateOtherObject>(mark, true, false)
        .With<AgentAnimatorSetBool>("Laser", true)
        .With<AgentLookAtDeer>(90.0f)
        .With<TimeTransition>(2.0f, "Idle");
    GraphState& firing = body.graph.AddState("LaserStart")
                             .With<AgentAnimatorSetBool>("Laser", true)
                             .With<AgentLookAtDeer>(25.0f)
                             .With<TimeTransition>(2.0f, "Idle"); // Should the animation be cut short.
    firing.Add<AgentYouBeam>().koalaBeam = beam;
    AddRest(body, "Idle", 1.5f);
    SpareTheFallen(body, fallenGrace);
}

/// The chief of police in a space suit: pounds the floor and barges.
void BuildSpaceMonkey(SceneObject& root)
{
    const Creature monkey = AddSuitedMonkey(root);
    EnemyBody body = AddEnemyBody(root, EnemyType::You_Saru, monkey, heavy);
    AddHunt(body, 5.5f, 14.0f, "Choose");
    AddCloseIn(body, "Choose", 6.5f, Reach(body, 3.5f), "Pound");
    AddStrike(body, {.name = "Pound", .shakesGround = true, .next = "Rest"});
    AddRest(body, "Rest", 1.8f);
    SpareTheFallen(body, fallenGrace);
}

/// Small and quick: it snaps at the hooves and darts away.
void BuildSpaceDog(SceneObject& root)
{
    const Creature dog = Suited(root, AddDog, {0, 0.05f, 0.08f}, 0.24f);
    EnemyBody body = AddEnemyBody(root, EnemyType::You_Dog, dog, {.turnSpeed = 500, .acceleration = 22});
    WidenHitBox(body, smallCrewHitMargin);
    AddHunt(body, 7.5f, 2.2f, "Bite");
    AddStrike(body, {.name = "Bite", .next = "Dart Off"});
    AddRetreat(body, "Dart Off", 7.0f, 0.8f, "Rest");
    AddRest(body, "Rest", 1.0f);
    SpareTheFallen(body, fallenGrace);
}

} // namespace vorrel
