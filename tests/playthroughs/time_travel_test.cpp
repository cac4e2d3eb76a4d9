#include "content/city/city_places.h"
#include "engine/scene/find.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "game/core/save_key_utility.h"
#include "game/core/scene_name.h"
#include "game/mechanisms/switches/portal_guide.h"
#include "game/world/cutscenes/city_timeline_manager.h"
#include "game/world/era_manager.h"
#include "game/world/zones/zone_manager.h"
#include "support/player_game.h"

namespace vorrel {
namespace {

/// In front of the portal's opening, from where a short walk north leads through it.
constexpr Vec3 beforePortal{-4.0f, 0.2f, -110.0f};
constexpr Vec3 portal{-4.0f, 0.15f, -106.0f};

/// The future's police cut-scene plays at every arrival.
void WaitForPlay(PlayerGame& game)
{
    const auto isPlaying = [] {
        const CityTimelineManager* cutscenes = CityTimelineManager::Instance();
        return Time().Scale() > 0.0f && (!cutscenes || !cutscenes->IsTimelinePlaying());
    };
    game.RunFor(0.5f);
    ASSERT_TRUE(game.RunUntil(isPlaying, 30.0f));
}

/// Walks into the portal; the real seconds until the other era's scene is there, or none if it never comes.
std::optional<float> TravelThroughThePortal(PlayerGame& game, const std::string& destination)
{
    game.Teleport(beforePortal);
    game.Aim(portal + Vec3(0, 1, 10));
    game.SetLeftStick({0, 1});
    if (!game.RunUntil([] { return EraManager::IsTravering(); }, 3.0f))
        return std::nullopt;
    game.SetLeftStick({});
    const float start = Time().RealNow();
    if (!game.RunUntil([&] { return Scenes().Active().Name() == destination; }, 15.0f))
        return std::nullopt;
    return Time().RealNow() - start;
}

TEST(TimeTravel, ThePortalTakesSevenSecondsEachWayAndTheReturnLandsAtIt)
{
    PlayerGame game({.scene = SceneName::City, .saved = {{SaveKeyUtility::TimeTravelOpened, "true"}}});
    game.RunFor(1.0f);
    const std::optional<float> there = TravelThroughThePortal(game, SceneName::CityFuture);
    ASSERT_TRUE(there);
    EXPECT_NEAR(*there, EraManager::travelSeconds, 0.6f) << "the loading takes a moment too";
    EXPECT_EQ(EraManager::CurrentEra(), EraType::Future);

    WaitForPlay(game);
    const std::optional<float> back = TravelThroughThePortal(game, SceneName::City);
    ASSERT_TRUE(back);
    EXPECT_NEAR(*back, EraManager::travelSeconds, 0.6f);
    game.RunFor(1.0f);
    EXPECT_LT(Distance(Horizontal(game.Position()), Horizontal(portal)), 9.0f) << "the return lands at the portal";
}

TEST(TimeTravel, TheInputStaysOffAndTheGamePausedOnTheWay)
{
    PlayerGame game({.scene = SceneName::CityFuture});
    WaitForPlay(game);
    game.Teleport(beforePortal);
    game.Aim(portal + Vec3(0, 1, 10));
    game.SetLeftStick({0, 1});
    ASSERT_TRUE(game.RunUntil([] { return EraManager::IsTravering(); }, 3.0f));
    const Vec3 stopped = game.Position();
    game.Tap("Menu");
    game.RunFor(3.0f);
    EXPECT_EQ(Time().Scale(), 0.0f);
    EXPECT_THAT(game.Position(), IsNear(stopped, 0.01f));
}

/// The pad of the way to the future deer is 3 m across the middle; a deer stands on it with a hoof on its rim,
/// whichever way it faces, with its middle about 0.9 m from its front or hind hooves.
TEST(TimeTravel, MountOnTheFutureArenasPadLeadsOnWhereverAHoofStandsOnIt)
{
    PlayerGame game({.scene = SceneName::CityFuture});
    WaitForPlay(game);
    const Vec3 middle = city::place::arenaDog.position;
    const Vec3 out = city::place::arenaDog.Rotation() * axis::right;
    const Vec3 along = Vec3(out.z, 0, -out.x);
    // How far the deer's middle stands from the pad's, and where it looks from there.
    for (const auto& [from, towards, isOn] : {std::tuple{3.9f, -out, true},
                                              {3.9f, out, true},
                                              {3.3f, along, true},
                                              {1.0f, out, true},
                                              {5.5f, -out, false}}) {
        game.Teleport(middle + out * 20.0f);
        game.Step(5);
        const Vec3 at = middle + out * from;
        game.Teleport(at);
        game.Aim(at + towards * 10.0f + axis::up);
        game.Step(15);
        EXPECT_EQ(ZoneManager::CurrentZoneType() == ZoneType::BossDeer, isOn) << from << " m out";
    }
    game.Teleport(middle + out * 20.0f);
    game.Step(5);
    game.Teleport(middle + out * 3.9f);
    game.Aim(middle + out * 10.0f + axis::up); // Its back to the pad, only its hind hooves on the rim.
    game.Step(15);
    game.Tap("Mount");
    EXPECT_TRUE(game.RunUntil([] { return EraManager::IsTravering(); }, 1.0f)) << "Mount leads to the future deer";
}

/// On a later day its plates do nothing: a player who waits on one must be shown the ring.
TEST(TimeTravel, AnOpenPortalIsLitAsTheWayOnAndItsPlatesAreNot)
{
    const auto shown = [](const std::vector<Ref<SceneObject>>& signs) {
        return std::ranges::any_of(signs, [](const Ref<SceneObject>& sign) { return sign && sign->IsActive(); });
    };
    for (const bool isOpen : {false, true}) {
        PlayerGame game(
            {.scene = SceneName::City, .saved = {{SaveKeyUtility::TimeTravelOpened, isOpen ? "true" : "false"}}});
        game.RunFor(1.0f);
        const auto* guide = FindFirst<plates::PortalGuide>();
        ASSERT_TRUE(guide);
        EXPECT_EQ(shown(guide->portalSigns), isOpen) << "open " << isOpen;
        EXPECT_FALSE(shown(guide->dogPlateSigns) || shown(guide->deerPlateSigns)) << "open " << isOpen;
    }
}

TEST(TimeTravel, ThePresentsPortalWaitsToBeOpened)
{
    PlayerGame game;
    game.RunFor(1.0f);
    EXPECT_FALSE(TravelThroughThePortal(game, SceneName::CityFuture));
}

} // namespace
} // namespace vorrel
