/*
 * Fires bullets and grenades through ProjectileManager and follows them until they hit, expire or
 * go back to their pool. The bullet tests shoot far above the ground so that only the objects they
 * place can be hit. The grenade tests throw near the ground, where the fall and the fuse matter.
 */
#include "content/templates/destructible.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "game/player/combat/grenade.h"
#include "game/player/combat/pool_manager.h"
#include "game/player/combat/projectile.h"
#include "game/player/combat/projectile_manager.h"
#include "kits/modelling/model_builder.h"
#include "support/player_game.h"

namespace vorrel {
namespace {

constexpr Vec3 sky{0.0f, 50.0f, 0.0f}; ///< Far above everything on the proving ground.

ObjectHasHealthBar& Target(const Vec3& centre)
{
    const Template block("Target", [](SceneObject& root) {
        root.Add<MeshRenderer>().mesh = ModelBuilder().Box({}, Vec3(2.0f)).Finish();
        root.Add<BoxCollider>().size = Vec3(2.0f);
        MakeDestructible(root, {.durability = 1000.0f});
    });
    return *Instantiate(block, {.position = centre}).Get<ObjectHasHealthBar>();
}

// Returns the first live projectile or null. The tests keep one in the air at a time, so the first
// is the one just fired.
Projectile* FlyingShot()
{
    const std::vector<Projectile*> shots = FindAll<Projectile>();
    return shots.empty() ? nullptr : shots.front();
}

TEST(ProjectileTest, AShotFliesStraightForThreeSecondsAndGoesBack)
{
    ProvingGround game;
    ProjectileManager::AddProjectile(VAttackType::AK47, GunType::AK47, sky, sky + axis::forward * 100.0f);
    Projectile* shot = FlyingShot();
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->projectileData.prefab, "DefaultBullet");
    // Taken now because the search no longer finds the shot once it has gone back, while the
    // pooled object itself remains.
    SceneObject& bullet = shot->Object();

    // At 50 units a second the bullet is 50 ahead after one second. The next run brings the total
    // to 3.1 seconds, just past its life of three.
    game.RunFor(1.0f);
    EXPECT_THAT(bullet.Position(), IsNear(sky + axis::forward * 50.0f, 1.0f));
    EXPECT_THAT(bullet.Rotation() * axis::up, IsNear(axis::forward, 0.01f)) << "the model lies along its flight";
    game.RunFor(2.1f);
    EXPECT_EQ(FlyingShot(), nullptr);
    EXPECT_FALSE(bullet.IsActive());
}

TEST(ProjectileTest, EachGunTypeFiresFromItsPoolAtItsSpeed)
{
    // The attack type stays the same for every row, so the gun alone decides pool and speed.
    // Several guns share a pool.
    const struct {
        GunType gun;
        const char* pool;
        float speed;
    } cases[] = {{GunType::P01, "P01", 10.0f},
                 {GunType::FT01, "SMG02", 50.0f},
                 {GunType::Rocketpods, "SMG02", 50.0f},
                 {GunType::Revolver, "Revolver", 50.0f},
                 {GunType::DesertEagle, "DefaultBullet", 50.0f}};
    ProvingGround game;
    for (const auto& [gun, pool, speed] : cases) {
        ProjectileManager::AddProjectile(VAttackType::AK47, gun, sky, sky + axis::right * 10.0f);
        Projectile* shot = FlyingShot();
        ASSERT_NE(shot, nullptr);
        EXPECT_EQ(shot->projectileData.prefab, pool);
        EXPECT_EQ(shot->projectileData.speed, speed) << pool;
        // Removes the shot so that the next search finds the new one.
        shot->Destroy();
        game.Step();
    }
}

TEST(ProjectileTest, WallsAreFlownThroughAndTargetsStopTheShot)
{
    ProvingGround game;
    SceneObject& wall = game.AddBlock(sky + axis::forward * 10.0f, {4, 4, 0.5f});
    wall.tag = "Wall";
    ObjectHasHealthBar& target = Target(sky + axis::forward * 20.0f);
    ProjectileManager::AddProjectile(VAttackType::AK47, GunType::AK47, sky, sky + axis::forward * 100.0f);
    game.RunFor(1.0f);
    EXPECT_LT(target.HP, 100.0f);
    // One second is well short of the three-second life, so the shot ended on the target, beyond
    // the wall it passed.
    EXPECT_EQ(FlyingShot(), nullptr);
}

TEST(ProjectileTest, AGrenadeTakenBackByItsPoolIsThrownAfreshAndExplodes)
{
    ProvingGround game;
    constexpr int poolSize = 20;
    // The loop throws 21 from a pool of 20, so the last throw takes back the oldest grenade and
    // the count stays at 20.
    for (int i = 0; i <= poolSize; ++i)
        ProjectileManager::AddProjectile(VAttackType::Grenade, GunType::Grenade, {0, 2, 0}, {0, 2, 10});
    EXPECT_EQ(FindAll<Grenade>().size(), std::size_t(poolSize));

    game.RunFor(2.0f);
    for (const Grenade* grenade : FindAll<Grenade>())
        EXPECT_GT(grenade->Object().Position().z, 5.0f) << "thrown toward the point ahead of the camera";
    // The total is now 3.2 seconds, enough for every fuse, including that of the grenade thrown
    // twice.
    game.RunFor(1.2f);
    EXPECT_TRUE(FindAll<Grenade>().empty()) << "every one has gone off";
}

TEST(ProjectileTest, ThrownShellsFallOntoTheirAimAndGoOffOnTouchingADestructible)
{
    for (GunType gun : {GunType::Grenade, GunType::GLA01, GunType::Santa}) {
        SCOPED_TRACE(int(gun));
        ProvingGround game;
        const Vec3 aim{3, 1, 18};
        ObjectHasHealthBar& target = Target(aim);
        ProjectileManager::AddProjectile(VAttackType::Grenade, gun, {0, 1.5f, 0}, aim);
        // The previous test still finds grenades in flight after two seconds, so going off within
        // that limit points to contact and not the fuse.
        ASSERT_TRUE(game.RunUntil([&] { return FindAll<Grenade>().empty(); }, 2.0f)) << "it waited for its fuse";
        EXPECT_LT(target.HP, 100.0f);
    }
}

} // namespace
} // namespace vorrel
