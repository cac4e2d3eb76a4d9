/*
 * Covers weapons whose particles or shots act on the world: homing missiles, multi-target swarms,
 * dragon fire, a bomb-dropping sleigh and effect shots. The tests build their emitters and targets
 * by hand, mostly high in the air, so that the ground plays no part. They step the game once after
 * adding a particle script and before firing or emitting, then check health, activity or which
 * objects still exist.
 */
#include "content/templates/destructible.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "game/player/combat/grenade.h"
#include "game/player/combat/homing_missile.h"
#include "game/player/combat/kpfx_projectile_script.h"
#include "game/player/combat/particle_homing.h"
#include "game/player/combat/projectile_manager.h"
#include "game/player/equipment/dragon_fire.h"
#include "game/player/equipment/santa_vehicle.h"
#include "kits/modelling/model_builder.h"
#include "support/player_game.h"

namespace vorrel {
namespace {

constexpr Vec3 sky{0.0f, 40.0f, 0.0f};

// The default durability is high so that a hit lowers HP without destroying the target; a test
// that wants destruction passes a small one.
ObjectHasHealthBar& Target(const Vec3& centre, float durability = 1000.0f)
{
    const Template block("Target", [durability](SceneObject& root) {
        root.Add<MeshRenderer>().mesh = ModelBuilder().Box({}, Vec3(2.0f)).Finish();
        root.Add<BoxCollider>().size = Vec3(2.0f);
        MakeDestructible(root, {.durability = durability});
    });
    return *Instantiate(block, {.position = centre}).Get<ObjectHasHealthBar>();
}

// Emits nothing by itself, so a test decides when particles appear. The zero angle sends them
// exactly along the direction, which keeps their paths predictable.
ParticleSystem& Emitter(SceneObject& object, const Vec3& direction, float speed)
{
    auto& system = object.Add<ParticleSystem>();
    system.playsWhenEnabled = false;
    system.settings.direction = direction;
    system.settings.angle = 0.0f;
    system.settings.speed = speed;
    system.settings.lifetime = 5.0f;
    return system;
}

TEST(Homing, AMissileLaunchedAwayCurvesIntoItsTargetAndHurtsItOnce)
{
    ProvingGround game;
    ObjectHasHealthBar& target = Target(sky + Vec3(0, 0, 25));
    SceneObject& pod = NewObject("Pod");
    pod.SetPosition(sky);
    // The launch is straight up while the target lies 25 ahead, so arriving at all takes steering.
    Emitter(pod, axis::up, 12.0f);
    auto& missile = pod.Add<HomingMissile>();
    game.Step();
    missile.Fire(*target.Object().Get<Collider>());
    ASSERT_TRUE(game.RunUntil([&] { return !missile.IsHoming(); }, 5.0f)) << "it never arrived";
    EXPECT_LT(target.HP, 100.0f);
    const float hurt = target.HP;
    game.RunFor(1.0f);
    EXPECT_EQ(target.HP, hurt);
}

TEST(Homing, ParticlesForSeveralTargetsGoToTheNearestAndOnATieTheLater)
{
    ProvingGround game;
    SceneObject& swarm = NewObject("Swarm");
    swarm.SetPosition(sky);
    ParticleSystem& system = Emitter(swarm, axis::up, 3.0f);
    SceneObject& left = NewObject("Left");
    SceneObject& right = NewObject("Right");
    left.SetPosition(sky + Vec3(-5, 0, 0));
    right.SetPosition(sky + Vec3(5, 0, 0));
    auto& homing = swarm.Add<particleHomingMultiTarget>();
    // The order matters, since LastChosen gives an index: left is 0 and right is 1. Both lie 5
    // away at first, and the tie goes to 1.
    homing.target = {left, right};
    homing.targetSelection = TSOP::closest;
    game.Step();
    system.Emit(1);
    game.Step();
    EXPECT_EQ(homing.LastChosen(), 1);
    // Now left is 2 away and right still 5. No new particle is emitted, so the choice must be made
    // again for one already in flight.
    left.SetPosition(sky + Vec3(-2, 0, 0));
    game.Step();
    EXPECT_EQ(homing.LastChosen(), 0);
    game.RunFor(2.0f);
    EXPECT_LT(system.Particles().front().position.x, sky.x - 1.0f) << "it turns toward the nearer";
}

TEST(Homing, DragonFireDestroysWhatItTouchesAndRoastsCows)
{
    ProvingGround game;
    ObjectHasHealthBar& hut = Target(sky + Vec3(0, 0, 6), 1.0f);
    SceneObject& cow = game.AddBlock(sky + Vec3(6, 0, 0), Vec3(1.5f));
    cow.tag = "Beef";
    auto& roast = cow.Add<BeBeef>();
    roast.cow = cow.AddChild("Cow");
    roast.beef = cow.AddChild("Beef");
    roast.beef->SetActive(false);

    SceneObject& dragon = NewObject("Dragon");
    dragon.SetPosition(sky);
    // One breath faces the hut and the other the cow. At speed 10 the particles cover the 6 units
    // to either centre in 0.6 seconds, inside the second run below.
    for (const Vec3& direction : {axis::forward, axis::right}) {
        SceneObject& breath = dragon.AddChild("Breath");
        ParticleSystem& fire = Emitter(breath, direction, 10.0f);
        fire.settings.collidesWith = Layer::Default;
        breath.Add<DragonFire>();
        game.Step();
        fire.Emit(3);
    }
    game.RunFor(1.0f);
    EXPECT_EQ(hut.HP, 0.0f);
    EXPECT_TRUE(roast.beef->IsActiveSelf());
    EXPECT_FALSE(roast.cow->IsActiveSelf());
    // The roast is detached from the cow's object, so it no longer depends on that parent.
    EXPECT_EQ(roast.beef->Parent(), nullptr);
}

TEST(Homing, TheSleighDropsBombsWhileAttackIsHeld)
{
    ProvingGround game;
    SceneObject& flying = NewObject("Sleigh");
    flying.SetPosition({0, 30, 0}); // Its bombs go off on landing.
    auto& sleigh = flying.Add<SantaVehicle>();
    sleigh.gunType = GunType::Santa;
    sleigh.VAttackType = VAttackType::Santa;
    sleigh.OnEquip();
    game.Press("Attack");
    game.RunFor(1.5f);
    EXPECT_TRUE(sleigh.IsUsing);
    const auto bombs = FindAll<Grenade>();
    ASSERT_FALSE(bombs.empty());
    EXPECT_EQ(bombs.front()->projectileData.prefab, "Santa");
    game.Release("Attack");
    game.Step(2);
    EXPECT_FALSE(sleigh.IsUsing);
}

TEST(Homing, AnEffectShotLeavesItsImpactAMomentAfterItsFirstContact)
{
    ProvingGround game;
    const Template impact("Impact", [](SceneObject&) {});
    const Template flight("Flight", [](SceneObject& root) { root.AddChild("Smoke Trail"); });
    SceneObject& shot = NewObject("Shot");
    shot.SetPosition({5, 3, 5});
    shot.Add<Rigidbody>();
    shot.Add<SphereCollider>().radius = 0.2f;
    auto& effect = shot.Add<KPFXProjectileScript>();
    effect.impactWaitTime = 0.2f;
    effect.impactParticle = impact;
    effect.projectileParticle = flight;
    // The name must match the child of the flight template, since that is how the trail is found.
    effect.trailParticles = {"Smoke Trail"};
    // This reference turns false when the shot is destroyed. The plain reference to the effect
    // must not be used after that point.
    const Ref<SceneObject> alive = shot;

    ASSERT_TRUE(game.RunUntil([&] { return effect.HasCollided(); }, 3.0f));
    // With a wait of 0.2 seconds, the shot is still there at 0.1 and has given way to its impact
    // at 0.3. The trail outlives it but is gone by 3.5.
    game.RunFor(0.1f);
    EXPECT_TRUE(alive) << "it waits for its impact";
    EXPECT_TRUE(FindObject("Impact") == nullptr);
    game.RunFor(0.2f);
    EXPECT_FALSE(alive);
    EXPECT_NE(FindObject("Impact"), nullptr);
    EXPECT_NE(FindObject("Smoke Trail"), nullptr) << "the trail lingers";
    game.RunFor(3.2f);
    EXPECT_EQ(FindObject("Smoke Trail"), nullptr);
}

} // namespace
} // namespace vorrel
