/*
 * Builds a city with traffic and police rules, sets one sheep on a car's route and waits for the
 * car to run it over. The sheep must go limp yet keep some health, and the car must still be
 * running afterwards.
 */
#include "content/enemies/city_enemies.h"
#include "content/scenes/city_rules.h"
#include "content/vehicles/traffic.h"
#include "engine/scene/find.h"
#include "game/vehicles/traffic/car_path.h"
#include "game/world/enemies/enemy_controller.h"
#include "kits/puppet/puppet.h"
#include "support/player_game.h"
#include "support/test_ground.h"

namespace vorrel {
namespace {

TEST(EnemyTraffic, ACarKnocksAnOfficerOnItsLaneOffItsFeet)
{
    PlayerGame game({.buildScene = [](Scene& scene) {
        AddCityPolice(scene, AddCityRules(scene, EraType::Normal).hud);
        AddTraffic(scene, EraType::Normal);
        AddWalkableGround(400.0f);
    }});
    const CarPath& car = *FindAll<CarPath>().front();
    game.RunFor(0.5f);
    const Vec3 lane = car.Nodes[1]->Object().Position(); // Just past the first corner.
    game.SpawnEnemies(EnemyType::Sheep, 1, lane);
    EnemyController& sheep = *FindAll<EnemyController>().front();
    sheep.waitToRevive = 30.0f; // Lying where the car left it.
    game.Step();
    // Shows that the sheep is still on its feet before the wait, so the ragdoll seen later began
    // during the drive.
    ASSERT_FALSE(sheep.ragdollRig->IsSimulated());

    ASSERT_TRUE(game.RunUntil([&] { return sheep.ragdollRig->IsSimulated(); }, 8.0f)) << "never run over";
    EXPECT_GT(sheep.HP, 0.0f) << "knocked over, not killed";
    EXPECT_TRUE(car.IsRunning());
}

} // namespace
} // namespace vorrel
