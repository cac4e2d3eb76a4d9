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

    /// The game times at which enemy shots left, while it runs. Shots come from pools, so a shot counts each time
    /// that it comes out again; they are told apart by object, not by address, which a new one may reuse.
    std::vector<float> EnemyShotTimesWithin(float seconds)
    {
        std::set<int> out;
        std::vector<float> times;
        std::ignore = RunUntil(
            [&] {
                std::set<int> nowOut;
                for (const Projectile* shot : FindAll<Projectile>()) {
                    if (!shot->projectileData.IsDeersAttack)
                        nowOut.insert(shot->Object().Id());
                }
                for (const int shot : nowOut) {
                    if (!out.contains(shot))
                        times.push_back(Time().Now());
                }
                out = std::move(nowOut);
                return false;
            },
            seconds);
        return times;
    }

    int EnemyShotsWithin(float seconds) { return int(EnemyShotTimesWithin(seconds).size()); }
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

TEST(EnemyGuns, ThreeGunRabbitsLeaveADeerThatStandsInTheirSightTimeToReachThem)
{
    // The deer has no way to heal, and the guns' shots are too fast to dodge: what the third wave's three gun rabbits
    // take while one is being caught must leave enough for the others.
    Shootout game;
    game.SpawnEnemies(EnemyType::Rabbit_2, 3, {0, 0, 14});
    std::ignore = game.RunUntil([] { return false; }, 20.0f);
    EXPECT_LT(game.Health(), 100.0f) << "they hit";
    EXPECT_GE(game.Health(), 88.0f);
}

TEST(EnemyGuns, AnArmedPandaCarFiresBurstsOfThreeAsItRams)
{
    Shootout game;
    game.SpawnEnemies(EnemyType::Car_Panda_2, 1, {0, 0, 20});
    const std::vector<float> times = game.EnemyShotTimesWithin(10.0f);
    // Shots less than half a second apart belong to one burst. The last burst may be cut off by the end of the run.
    std::vector<int> bursts;
    for (std::size_t i = 0; i < times.size(); ++i) {
        if (i == 0 || times[i] - times[i - 1] > 0.5f)
            bursts.push_back(0);
        ++bursts.back();
    }
    ASSERT_GE(bursts.size(), 2u) << "it fires more than once in ten seconds";
    for (std::size_t i = 0; i + 1 < bursts.size(); ++i)
        EXPECT_EQ(bursts[i], 3) << "burst " << i;
}

} // namespace
} // namespace vorrel
