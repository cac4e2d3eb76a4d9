/*
 * Fells two officers one after the other and reads the captured log to show that the analytics
 * event, the attribution event and the interstitial request come once, with the last of them.
 */
#include "content/enemies/city_enemies.h"
#include "content/scenes/city_rules.h"
#include "engine/base/log.h"
#include "game/services/game_ad_manager.h"
#include "game/world/enemies/enemy_controller.h"
#include "support/player_game.h"
#include "support/test_ground.h"

namespace vorrel {
namespace {

TEST(PoliceAnalytics, TheLastFallenOfficerIsReportedAndAnInterstitialAskedFor)
{
    PlayerGame game({.buildScene = [](Scene& scene) {
        AddCityPolice(scene, AddCityRules(scene, EraType::Normal).hud);
        AddBlock({0, -1, 0}, {80, 2, 80}, Layer::Ground);
    }});
    com::pelidor::tolvane::GameAdManager::Instance().Init();
    game.SpawnEnemies(EnemyType::Sheep, 2, {0, 0, 10});
    game.Step();
    // Capturing starts after Init and the spawning, so their log lines stay out of the counts.
    LogCapture log;
    const std::vector<EnemyController*> officers = FindAll<EnemyController>();
    ASSERT_EQ(officers.size(), 2u);
    officers[0]->Die(true);
    game.Step();
    // The bare event name has no service prefix here, so zero rules out both reports at once.
    EXPECT_EQ(log.Count("DiePolice_Sheep"), 0) << "one is still standing";
    officers[1]->Die(true);
    game.Step();
    EXPECT_EQ(log.Count("[Analytics] event DiePolice_Sheep"), 1);
    EXPECT_EQ(log.Count("[Attribution] event DiePolice_Sheep"), 1);
    EXPECT_EQ(log.Count("Show Interstitial ad"), 1);
}

} // namespace
} // namespace vorrel
