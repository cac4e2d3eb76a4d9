/*
 * Assembles two armed enemies on the root object they are given. In both builders the creature
 * comes first, then the enemy body with its controller and behaviour graph, then a gun on the
 * creature's chest, and last the graph's states. The body's enemy type picks the attack's row, and
 * the gun model says where the muzzles are. States point at one another by name, so a renamed
 * state has to be renamed wherever another one leads to it.
 */
#include "content/enemies/armed_police.h"

#include "content/creatures/bestiary.h"
#include "content/data/data_assets.h"
#include "content/enemies/police.h"
#include "content/enemies/tactics.h"
#include "content/equipment/gun_models.h"
#include "content/models/palette.h"
#include "engine/render/mesh_renderer.h"
#include "game/player/combat/effect_manager.h"
#include "game/world/enemies/behaviours/animator_behaviours.h"
#include "game/world/enemies/behaviours/approaches.h"
#include "game/world/enemies/behaviours/player_targeting.h"
#include "game/world/enemies/enemy_gun.h"
#include "kits/behaviour_graph/transitions.h"
#include "kits/modelling/model_builder.h"

namespace vorrel {
namespace {

using namespace palette;

/// What a police laser passes through: everything but the street, the buildings and the deer's hit box.
constexpr LayerMask sightPassesThrough = ~(Layer::Default | Layer::Ground | Layer::PlayerHitBox);

// The model is a function-local static: it is built on the first call and the same one is returned
// afterwards. BuildGunPandaCar counts on that when it asks once for the mesh and again for the
// muzzles.
const models::GunModel& RoofGun()
{
    static const models::GunModel gun = models::BuildGun({.length = 0.7f,
                                                          .height = 0.1f,
                                                          .barrels = 2,
                                                          .barrelRadius = 0.02f,
                                                          .barrelSpacing = 0.06f,
                                                          .body = ink,
                                                          .metal = steel,
                                                          .trim = policeBlue});
    return gun;
}

// Whatever is later hung from the returned object shares its scale. Muzzle points can therefore be
// given in the model's own units: at a scale of 1.3, a point 0.1 ahead ends up 0.13 ahead, still
// on the barrel.
SceneObject& AddGunModel(SceneObject& on, const Vec3& at, const models::GunModel& model, float scale)
{
    SceneObject& gun = on.AddChild("Gun", at);
    gun.SetLocalScale(Vec3(scale));
    gun.Add<MeshRenderer>().mesh = model.mesh;
    return gun;
}

void AddLaserSight(SceneObject& gun, EnemyGun& shooter, const Vec3& muzzle)
{
    SceneObject& sight = gun.AddChild("Laser Sight", muzzle);
    auto& laser = sight.Add<LaserSight>();
    laser.startTransform = sight;
    // Begins at full range straight ahead, and turns with the gun because it is a child of the
    // sight.
    laser.hitPointSphere = sight.AddChild("Laser End", axis::forward * laser.maxDistance);
    // This mask names what is ignored, which is why its definition is inverted. A layer added
    // inside those brackets starts to stop the laser.
    laser.IgnoreLayer = sightPassesThrough;
    auto& line = sight.Add<LineRenderer>();
    line.startWidth = 0.045f;
    line.endWidth = 0.03f;
    line.startColor = red;
    line.endColor = red.WithAlpha(0.7f);
    line.blending = Blending::Alpha;
    laser.lineRenderer = line;
    shooter.laserSight = laser;
}

} // namespace

// Shared in the same way as RoofGun, and returned as const because every holder of the pistol gets
// this one model.
const models::GunModel& PolicePistol()
{
    static const models::GunModel gun = models::BuildGun({.length = 0.3f,
                                                          .height = 0.07f,
                                                          .body = palette::policeBlue,
                                                          .metal = palette::ink,
                                                          .trim = palette::ink,
                                                          .magazine = true});
    return gun;
}

// Its states form a loop: the hunt leads to "Aim", that to "Hop Off", and the retreat ends the
// round.
void BuildGunRabbit(SceneObject& root)
{
    const Creature rabbit = AddRabbit(root);
    EnemyBody body = AddEnemyBody(root, EnemyType::Rabbit_2, rabbit, {.turnSpeed = 500, .acceleration = 20});
    constexpr float scale = 1.3f;
    SceneObject& gun = AddGunModel(*rabbit.chest, {0.16f, 0.05f, 0.22f}, PolicePistol(), scale);
    auto& shooter = gun.Add<EnemyGun>();
    shooter.gunType = GunType::DesertEagle;
    // Looked up through the controller, so the body has to be added before the gun is set up, and
    // the enemy's type needs an attack called "Shot".
    shooter.attackIndex = data::EnemyAttackIndex(body.controller.enemyType, "Shot");
    const Vec3 muzzle = PolicePistol().muzzles.front();
    shooter.FireFXParent.emplace_back(gun.AddChild("Muzzle", muzzle));
    AddLaserSight(gun, shooter, muzzle);

    // It keeps away, stops to aim, and hops off when the deer comes near.
    AddHunt(body, 6.0f, 14.0f, "Aim");
    AddRest(body, "Aim", 2.5f, "Hop Off");
    AddRetreat(body, "Hop Off", 7.0f, 0.8f);
}

// Its states run from the hunt to "Burst", "Ram", "Stall" and "Reverse", then back to the hunt.
void BuildGunPandaCar(SceneObject& root)
{
    const Creature car = AddPandaCar(root);
    EnemyBody body =
        AddEnemyBody(root, EnemyType::Car_Panda_2, car, {.turnSpeed = 200, .acceleration = 12, .tumbles = false});
    body.controller.HPBarAndRagdollPosition = root;
    // The position is read when the car dies, not now, so the blast goes off a metre above
    // wherever it then stands. The lambda holds the root by reference, and the root is also named
    // as the listener's owner.
    body.controller.Died.Add(
        root, [&root] { EffectManager::EffectPlay(EffectType::Explosion_M, root.Position() + axis::up); });
    AddSiren(root);

    SceneObject& gun = AddGunModel(*car.chest, {0.0f, 1.12f, -0.45f}, RoofGun(), 1.2f);
    auto& burst = gun.Add<EnemyGunWithoutHit>();
    burst.gunType = GunType::SubMachineGun;
    burst.attackIndex = data::EnemyAttackIndex(body.controller.enemyType, "Burst");
    burst.enemyController = body.controller;
    burst.isRapid = true;
    // One fire point for each of the roof gun's two barrels. The list must be filled before the
    // next statement, which takes its first entry.
    for (const Vec3& muzzle : RoofGun().muzzles)
        burst.FireFXParent.emplace_back(gun.AddChild("Muzzle", muzzle));
    burst.bullet_s = burst.FireFXParent.front();
    burst.ListenTo(*car.animator);

    // It stops to fire a burst, then rams where the deer was.
    AddHunt(body, 8.0f, 18.0f, "Burst");
    // Turning, firing and the timer share this state; the timer is what names the way out, 1.2
    // seconds after it starts.
    body.graph.AddState("Burst").With<AgentLookAtDeer>(240.0f).With<AgentAttack>().With<TimeTransition>(1.2f, "Ram");
    AddCharge(body, {.name = "Ram", .next = "Stall"});
    body.graph.AddState("Stall").With<TimeTransition>(1.8f, 2.6f, "Reverse");
    body.graph.AddState("Reverse").With<AgentApproach>(-3.0f).With<TimeTransition>(1.0f, hunt);
}

} // namespace vorrel
