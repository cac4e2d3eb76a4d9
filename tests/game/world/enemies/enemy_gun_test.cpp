#include "content/enemies/city_enemies.h"
#include "content/scenes/city_rules.h"
#include "engine/scene/find.h"
#include "game/player/combat/projectile.h"
#include "game/player/combat/projectile_manager.h"
#include "game/player/health/vstatus.h"
#include "game/world/enemies/enemy_gun.h"
#include "support/player_game.h"
#include "support/test_ground.h"

namespace vorrel {
namespace {

FixtureOptions Yard()
{
    return {.buildScene = [](Scene& scene) {
        AddCityPolice(scene, AddCityRules(scene, EraType::Normal).hud);
        AddBlock({0, -1, 0}, {120, 2, 120}, Layer::Ground);
    }};
}

class Shootout : public PlayerGame {
public:
    Shootout() : PlayerGame(Yard()) {}

    float Health() const { return Hub().VStatusScript->DeerHP; }

    /// Counts the enemy shots that are out, once each, while it runs.
    int EnemyShotsWithin(float seconds)
    {
        std::set<const Projectile*> seen;
        std::ignore = RunUntil(
            [&] {
                for (const Projectile* shot : FindAll<Projectile>()) {
                    if (!shot->projectileData.IsDeersAttack)
                        seen.insert(shot);
                }
                return false;
            },
            seconds);
        return int(seen.size());
    }
};

TEST(EnemyGuns, AGunRabbitShootsWhileItsLaserIsOnTheDeerAndNotFasterThanItsGun)
{
    Shootout game;
    game.SpawnEnemies(EnemyType::Rabbit_2, 1, {0, 0, 16});
    const Ref<LaserSight> sight = *FindAll<LaserSight>().front();
    ASSERT_TRUE(game.RunUntil([&] { return sight->IsHit; }, 8.0f)) << "it never took aim";
    const int shots = game.EnemyShotsWithin(2.0f);
    EXPECT_GE(shots, 1);
    EXPECT_LE(shots, 6) << "at most one shot per fire interval of 0.35 s";
    EXPECT_TRUE(game.RunUntil([&] { return game.Health() < 100.0f; }, 6.0f));
}

TEST(EnemyGuns, AnArmedPandaCarFiresBurstsOfThreeAsItRams)
{
    Shootout game;
    game.SpawnEnemies(EnemyType::Car_Panda_2, 1, {0, 0, 20});
    const int shots = game.EnemyShotsWithin(10.0f);
    EXPECT_GE(shots, 3);
    EXPECT_EQ(shots % 3, 0) << shots;
}

} // namespace
} // namespace vorrel
