#include "drive/screen_texts.h"
#include "engine/base/enum_names.h"
#include "engine/scene/find.h"
#include "engine/storage/user_data.h"
#include "engine/time/clock.h"
#include "engine/ui/phrases.h"
#include "game/audio/bgm.h"
#include "game/audio/bgm_manager.h"
#include "game/core/save_key_utility.h"
#include "game/core/scene_name.h"
#include "game/player/health/vstatus.h"
#include "game/world/cutscenes/city_timeline_manager.h"
#include "game/world/enemies/enemy_controller.h"
#include "game/world/era_manager.h"
#include "game/world/zones/zone_manager.h"
#include "support/player_game.h"

namespace vorrel {
namespace {

/// Outside the future's arena gate, on the way in from the street.
constexpr Vec3 arenaApproach{68.0f, 0.2f, 90.0f};
constexpr Vec3 bossDeerWay{106.0f, 0.0f, 90.0f};

bool IsAlive(const EnemyController& enemy)
{
    return enemy.HP > 0.0f && enemy.Object().IsActive();
}

/// The last chapters of the story, played by stick, buttons and the mouse alone.
class Finale : public PlayerGame {
public:
    /// What play leaves in the save by the time the deer first stands in the future.
    Finale()
        : PlayerGame({.scene = SceneName::CityFuture,
                      .saved = {{SaveKeyUtility::ReachedLV_A, "true"},
                                {SaveKeyUtility::TimeTravelOpened, "true"},
                                {SaveKeyUtility::TimeTraveled, "true"}}})
    {
    }

    std::string SceneNow() const { return Scenes().Active().Name(); }

    /// Watches each cut-scene for a moment and skips the rest with Menu, as an impatient player does.
    bool SkipCutscene()
    {
        const CityTimelineManager* cutscenes = CityTimelineManager::Instance();
        if (!cutscenes || !cutscenes->IsTimelinePlaying()) {
            watchingSince.reset();
            return false;
        }
        SetLeftStick({});
        Release("Attack");
        if (!watchingSince)
            watchingSince = Time().RealNow();
        else if (Time().RealNow() - *watchingSince > 0.5f) {
            Tap("Menu");
            watchingSince.reset();
        }
        Step();
        ++cutscenesSkipped;
        return true;
    }

    /// Thrown down, it presses Jump to get up again.
    bool GetUp()
    {
        if (State() != VSTATE::Ragdoll) {
            limpSince = Time().Now();
            return false;
        }
        Release("Attack");
        SetLeftStick({});
        if (Time().Now() - limpSince > 0.3f)
            Tap("Jump");
        return true;
    }

    /// Pushes the stick towards the point, as seen from the camera.
    void Steer(const Vec3& point)
    {
        const Vec3 way = Horizontal(point - Position());
        const Vec3 push = Yaw(-Heading(Eye().Forward())) * Normalized(way);
        SetLeftStick({push.x, push.z});
    }

    /// Walks until it is that near the point; false if it never gets there.
    bool WalkTo(const Vec3& point, float near, float seconds)
    {
        const bool arrived = RunUntil(
            [&] {
                Steer(point);
                return Distance(Horizontal(Position()), Horizontal(point)) < near;
            },
            seconds);
        SetLeftStick({});
        return arrived;
    }

    EnemyController* Nearest() const
    {
        EnemyController* nearest = nullptr;
        for (EnemyController* enemy : FindAll<EnemyController>()) {
            const float distance = Distance(enemy->Object().Position(), Position());
            if (IsAlive(*enemy) && (!nearest || distance < Distance(nearest->Object().Position(), Position())))
                nearest = enemy;
        }
        return nearest;
    }

    /// Closes in on the future deer and kicks, mashing the button, until its stage gives way to the next scene.
    bool BeatTheFutureDeer(float seconds)
    {
        int frames = 0;
        return RunUntil(
            [&] {
                if (SceneNow() != SceneName::CityFutureBossDeer)
                    return true;
                if (SkipCutscene() || GetUp())
                    return false;
                const EnemyController* boss = Nearest();
                if (!boss) {
                    Release("Attack");
                    return false;
                }
                const Vec3 at = boss->Object().Position();
                if (Distance(Horizontal(at), Horizontal(Position())) > 1.8f)
                    Steer(at);
                else
                    SetLeftStick({});
                Aim(at + axis::up);
                ++frames % 20 == 0 ? Release("Attack") : Press("Attack");
                return false;
            },
            seconds);
    }

    /// Charges the antler beam at the nearest of the crew and lets it go, until none is left standing.
    bool ClearSpace(float seconds)
    {
        float heldSince = -1.0f;
        return RunUntil(
            [&] {
                if (SkipCutscene() || GetUp())
                    return false;
                if (Scenes().IsLoadedOrRequested(SceneName::LoadScene))
                    return true;
                const EnemyController* target = Nearest();
                if (!target) {
                    Release("Attack");
                    return false;
                }
                Aim(target->HPBarAndRagdollPosition->Position());
                if (heldSince < 0.0f) {
                    Press("Attack");
                    heldSince = Time().Now();
                } else if (Time().Now() - heldSince > 1.2f) {
                    Release("Attack");
                    heldSince = -1.0f;
                }
                return false;
            },
            seconds);
    }

    /// Clicks the button that reads so, once it shows.
    bool Choose(const char* phrase, float seconds)
    {
        const std::string& words = Phrase(phrase);
        if (!RunUntil([&] { return IsShown(words); }, seconds))
            return false;
        Click(*FindText(words));
        return true;
    }

    int cutscenesSkipped = 0;

private:
    std::optional<float> watchingSince;
    float limpSince = 0.0f;
};

TEST(Finale, FromTheFuturesArenaThroughTheDeerBossTheFirstEndingAndSpaceToTheHospital)
{
    Finale game;
    game.RunFor(1.0f);
    while (game.SkipCutscene()) {
    }

    // The boss zone in the middle of the future's arena, and Mount.
    game.Teleport(arenaApproach);
    ASSERT_TRUE(game.WalkTo(bossDeerWay, 1.5f, 20.0f)) << "the way into the arena is open";
    ASSERT_TRUE(game.RunUntil([] { return ZoneManager::CurrentZoneType() == ZoneType::BossDeer; }, 2.0f));
    game.Tap("Mount");
    ASSERT_TRUE(game.RunUntil([] { return EraManager::IsTravering(); }, 1.0f));
    ASSERT_TRUE(game.RunUntil([&] { return game.SceneNow() == SceneName::CityFutureBossDeer; }, 15.0f));
    EXPECT_EQ(EraManager::CurrentEra(), EraType::BossDeer);

    // Its opening, the fight with its turn at half health, and its fall.
    game.RunFor(0.5f);
    EXPECT_TRUE(CityTimelineManager::Instance()->IsTimelinePlaying()) << "the stage opens with its cut-scene";
    const int skippedBefore = game.cutscenesSkipped;
    ASSERT_TRUE(game.BeatTheFutureDeer(240.0f))
        << "the future deer can be beaten by kicks; the deer has " << game.Hub().VStatusScript->DeerHP << ", in state "
        << EnumName(game.State()) << ", the boss " << (game.Nearest() ? game.Nearest()->HP : 0.0f);
    EXPECT_GT(game.cutscenesSkipped, skippedBefore);
    ASSERT_TRUE(game.RunUntil([&] { return game.SceneNow() == SceneName::CityFutureBossDeer2; }, 15.0f));

    // The first ending: its music, its credits, and the way on into space.
    game.RunFor(1.0f);
    EXPECT_EQ(BGMManager::Playing(), BGMManager::BGM().BGM_Suspence);
    EXPECT_TRUE(IsShown(Phrase("ending.first.title")));
    ASSERT_TRUE(game.Choose("credits.to_space", 12.0f));
    ASSERT_TRUE(game.RunUntil([&] { return game.SceneNow() == SceneName::Space; }, 15.0f));
    EXPECT_EQ(EraManager::CurrentEra(), EraType::Space);

    // Space: the crew against the antler beam, no waves, and the end on to the hospital.
    game.RunFor(1.0f);
    ASSERT_TRUE(game.ClearSpace(300.0f)) << "the crew can be beaten with the beam";
    EXPECT_EQ(Preferences().Load(SaveKeyUtility::LoadScene, ""), SceneName::Hospital);
}

} // namespace
} // namespace vorrel
