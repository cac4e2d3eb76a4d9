/*
 * Drives the heads-up display in a small scene and checks what a player would see: floating health
 * bars, the boss bar, zone notices, the extinction display, the fade and the money counter. The
 * fixture builds the scene with its managers, a camera and the HUD; the tests then call the
 * managers and read back bars, texts and colours. Where the outcome depends on time, a test runs
 * frames before it looks.
 */
#include "content/screens/hud/hud.h"

#include "content/scenes/scene_managers.h"
#include "drive/screen_texts.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/phrases.h"
#include "game/core/save_key_utility.h"
#include "game/mechanisms/props/money.h"
#include "game/ui/boss_hp_manager.h"
#include "game/ui/health_bar_manager.h"
#include "game/ui/money_manager.h"
#include "kits/health_bar/short_number.h"
#include "support/test_world.h"

namespace vorrel {
namespace {

using testing::ElementsAre;

class HudTest : public testing::Test {
protected:
    HudTest()
    {
        // The builder runs when the scene is loaded, not when it is registered, so hud stays empty
        // until the Load below.
        Resources().AddScene("Stage", {[this](Scene& scene) {
                                 AddSceneManagers(scene);
                                 scene.Add("Camera").Add<Camera>();
                                 hud = AddHud(scene);
                             }});
        Scenes().Load("Stage");
        world.RunFrames();
    }

    static SceneObject& Target(const Vec3& position = {0, 0, 10}) { return Scenes().Active().Add("Target", position); }

    static std::vector<int> FloatingBars()
    {
        std::vector<int> values;
        for (const HealthBar* bar : HealthBarManager::Instance()->Object().GetAllInChildren<HealthBar>())
            values.push_back(bar->Value());
        return values;
    }

    // Declared before hud, so that the world is built first and torn down last.
    TestWorld world;
    Hud hud;
};

TEST(ShortNumber, TruncatesAndNamesEachPowerOfAThousand)
{
    // Digits are cut off, not rounded: 12345 / 1000 = 12.345 gives 12.34, and 999.9 stays 999
    // where rounding would carry it to 1000. From the letter names, 10^15 reads aa and 10^18 bb.
    for (const auto& [amount, text] : {std::pair{12.7f, "12"},
                                       {999.9f, "999"},
                                       {1005.0f, "1.00 K"},
                                       {1500.0f, "1.50 K"},
                                       {12345.0f, "12.34 K"},
                                       {1e6f, "1.00 M"},
                                       {2.055e15f, "2.05 aa"},
                                       {3.001e18f, "3.00 bb"}})
        EXPECT_EQ(ShortNumber(amount), text);
}

TEST_F(HudTest, AHitShowsOneBarForEachTargetUntilItsTimeRunsOut)
{
    HealthBarManager::Instance()->displayTime = 0.2f;
    SceneObject& hurt = Target({5, 0, 10});
    // Only this first hit may show: the second target has no health left and the third stands
    // behind the camera. The damage is cut to a whole number, 12.7 to "12", and a damage of -1
    // draws no number.
    HealthBarManager::DisplayHealthBar(hurt, 70, 12.7f, false);
    HealthBarManager::DisplayHealthBar(Target(), 0, -1.0f, false);
    HealthBarManager::DisplayHealthBar(Target({0, 0, -10}), 0, 77.0f, false);
    world.RunFor(0.15f);
    EXPECT_THAT(FloatingBars(), ElementsAre(70));
    EXPECT_GT(FindText("12").value().x, 900.0f);
    EXPECT_FALSE(IsShown("-1") || IsShown("77"));

    // The second hit comes at 0.15 s and starts the 0.2 s afresh, so the bar still stands at 0.3
    // s, with the new value. It also outlives its target, which is destroyed here, and goes when
    // its own time is up.
    HealthBarManager::DisplayHealthBar(hurt, 40, 30.0f, false);
    hurt.DestroyLater();
    world.RunFor(0.15f);
    EXPECT_THAT(FloatingBars(), ElementsAre(40));
    world.RunFor(1.0f);
    EXPECT_THAT(FloatingBars(), ElementsAre());
    EXPECT_FALSE(IsShown("30"));
}

TEST_F(HudTest, ABarGoesAtOnceWhenItsOwnerIsDownEvenWhileTimeStands)
{
    SceneObject& beaten = Target();
    SceneObject& standing = Target({3, 0, 10});
    HealthBarManager::DisplayHealthBar(beaten, 30, 40.0f, false);
    HealthBarManager::DisplayHealthBar(standing, 60, 40.0f, false);
    world.RunFrames();
    Time().SetScale(0.0f); // Paused the moment the last blow lands: no empty bar may stand over the body meanwhile.
    HealthBarManager::DisplayHealthBar(beaten, 0, -1.0f, false);
    // This target never had a bar, and a hit that leaves it at 0 must not bring one up.
    HealthBarManager::DisplayHealthBar(Target({-3, 0, 10}), 0, -1.0f, false);
    world.RunFrames(30);
    EXPECT_THAT(FloatingBars(), ElementsAre(60));

    Time().SetScale(1.0f);
    HealthBarManager::DisplayHealthBar(beaten, 0, -1.0f, false);
    world.RunFor(0.5f);
    EXPECT_THAT(FloatingBars(), ElementsAre(60)) << "a later hit on the body shows nothing either";
}

TEST_F(HudTest, AFullPoolGivesUpItsFirstBar)
{
    LogCapture log;
    const int poolLength = HealthBarManager::Instance()->objectPoolLength;
    // One hit more than the pool has bars: the last takes over the first bar, which then reads
    // poolLength + 1, and the shortage is logged once.
    for (int hp = 1; hp <= poolLength + 1; ++hp)
        HealthBarManager::DisplayHealthBar(Target(), hp, -1.0f, false);
    EXPECT_EQ(FloatingBars().front(), poolLength + 1);
    EXPECT_EQ(log.Count("HealthBarのプールサイズが足りていません"), 1);
}

TEST_F(HudTest, TheBossBarNamesTheBossThatWasHitLastWhileItLives)
{
    BossHPManager::DisplayHealthBar(80, EnemyType::BossDog);
    BossHPManager::DisplayHealthBar(50, EnemyType::Koala_Big);
    EXPECT_TRUE(IsShown(Phrase("enemy.Koala_Big")));
    EXPECT_FALSE(IsShown(Phrase("enemy.BossDog")));
    // A boss at 0 loses its bar at once, without a frame in between.
    BossHPManager::DisplayHealthBar(0, EnemyType::Koala_Big);
    EXPECT_FALSE(IsShown(Phrase("enemy.Koala_Big")));
}

TEST_F(HudTest, EachZoneShowsItsNoticeAndPrompt)
{
    // Enters a zone, or leaves with Other, and gives the keys of the texts on screen. They come in
    // the order of the list below, which is therefore the order to write in ElementsAre.
    const auto shownIn = [&](ZoneType zone) {
        hud.manager->ZoneButtonActive(zone != ZoneType::Other, zone);
        world.RunFor(0.4f);
        std::vector<std::string> shown;
        for (const char* key : {"notice.leaves_city", "notice.editor_locked", "notice.time_portal", "key.mount"}) {
            if (IsShown(Phrase(key)))
                shown.push_back(key);
        }
        return shown;
    };
    EXPECT_THAT(shownIn(ZoneType::Othello), ElementsAre("notice.leaves_city", "key.mount"));
    EXPECT_THAT(shownIn(ZoneType::Other), ElementsAre());
    EXPECT_THAT(shownIn(ZoneType::Bread), ElementsAre("key.mount"));
    EXPECT_THAT(shownIn(ZoneType::TimeTravel), ElementsAre("notice.time_portal"));
    EXPECT_THAT(shownIn(ZoneType::EnemyEditor), ElementsAre("notice.editor_locked"));
    // The saved flag unlocks the editor zone: its locked notice gives way to the mount prompt.
    SaveKeyUtility::SetIsReachedLV_B(true);
    EXPECT_THAT(shownIn(ZoneType::EnemyEditor), ElementsAre("key.mount"));

    // Othello showed two texts above, so an empty answer here comes from the canvas being off.
    UIManager::CanvasEnabled(false);
    EXPECT_THAT(shownIn(ZoneType::Othello), ElementsAre());
}

TEST_F(HudTest, TheExtinctionDisplayComesAndGoesEachTime)
{
    // The second round shows that the display has gone by itself 4.5 s after the trigger and can
    // be triggered again.
    for (int wave = 0; wave < 2; ++wave) {
        EXPECT_FALSE(IsShown(Phrase("extinction.title")));
        hud.extinctionAnimator->SetTrigger("Start");
        world.RunFor(1.5f);
        EXPECT_TRUE(IsShown(Phrase("extinction.title")));
        world.RunFor(3.0f);
    }
}

TEST_F(HudTest, TheFadeClearsWhilePaused)
{
    // A reference, not a copy, so the checks below read the colour as the fade changes it.
    const Color& cover = hud.manager->FadeIn->Object().Get<Image>()->color;
    Time().SetScale(0.0f);
    hud.manager->FadeIn->FadeInStart();
    EXPECT_EQ(cover.a, 1.0f);
    // The fade has to run on unscaled time, since at a scale of 0 scaled time would never reach
    // its duration.
    world.RunFor(hud.manager->FadeIn->duration + 0.05f);
    EXPECT_EQ(cover.a, 0.0f);
}

TEST_F(HudTest, MoneyCountsUpInTensAndThenInOnesAndScattersInHundreds)
{
    MoneyManager& counter = *MoneyManager::Instance();
    counter.SetMoney(23);
    // The display moves one step a frame: from 0 to 10 and 20, then with only 3 missing to 21, 22
    // and 23, where it stays.
    for (const char* shown : {"10", "20", "21", "22", "23", "23"}) {
        world.RunFrames();
        EXPECT_EQ(counter.moneyDisplay->text, shown);
    }

    // The template must be set before coins are spawned from it. The 250 below splits into two
    // coins of 100 and one with the rest, 50.
    counter.moneyPregab = Template("Coin", [](SceneObject& coin) { coin.Add<Money>(); });
    MoneyManager::SpawnMoney(250, {});
    std::vector<int> prices;
    for (const Money* coin : FindAll<Money>())
        prices.push_back(coin->price);
    EXPECT_THAT(prices, ElementsAre(100, 100, 50));
}

} // namespace
} // namespace vorrel
