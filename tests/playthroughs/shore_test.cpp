/*
 * Checks that the shore keeps the deer out of the sea, and that a car driven off the quay ends in
 * a cut and a drop from the sky. The first test runs a table of ways to leave the land, each in a
 * fresh PlayerGame, and follows the lowest height and the distance from the start. The second
 * rides a car off the edge and checks the cover, the height and the view in the order the player
 * meets them.
 */
#include "content/city/city_plan.h"
#include "content/vehicles/vehicle_templates.h"
#include "engine/ui/image.h"
#include "game/player/attack/vblow_off.h"
#include "game/player/health/vhitbox.h"
#include "game/ui/ui_manager.h"
#include "support/player_game.h"

namespace vorrel {
namespace {

/// Walks with the left stick held forward.
void WalkTo(PlayerGame& game, const Vec3& point)
{
    // The stick moves the deer relative to the view, so aiming at the point first makes forward
    // lead there.
    game.Aim(point);
    game.SetLeftStick({0, 1});
}

TEST(Shore, NoWalkBlowOrSwingCarriesTheDeerIntoTheSea)
{
    struct Way {
        const char* name;
        Vec3 from;
        std::function<void(PlayerGame&)> go;
    };
    const Way ways[] = {
        {"walked off the quay",
         {144, 0, 0},
         [](PlayerGame& game) {
             WalkTo(game, {200, 0, 0});
         }},
        {"walked off the pier's side",
         {165, 0, -104},
         [](PlayerGame& game) {
             WalkTo(game, {165, 0, -50});
         }},
        {"walked into the sea off a beach",
         {0, 0, -150},
         [](PlayerGame& game) {
             WalkTo(game, {0, 0, -300});
         }},
        {"bowled along the quay",
         {140, 0, 20},
         [](PlayerGame& game) {
             game.Head().ActivateRagDoll(false);
             game.Hub().VorrelPuppetPelvisRigidbody->AddForce({35, 2, 5}, ForceMode::VelocityChange);
         }},
        {"blown off a beach",
         {-152, 0, 10},
         [](PlayerGame& game) { game.Hub().VHitboxScript->blowOff->BlowOff(game.Position() + Vec3(3, 1, 0)); }},
        {"swung from a hold over the sea and let go",
         {138, 0, 0},
         [](PlayerGame& game) {
             game.AddBlock({170, 22, 0}, {4, 4, 4});
             // A failed assertion leaves only this lambda, and the loop below then still runs its
             // checks.
             ASSERT_TRUE(game.StickTo({168, 22, 0}));
             game.RunFor(2.5f);
             game.Release("Neck");
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        PlayerGame game;
        game.Teleport(way.from);
        game.RunFor(0.3f);
        way.go(game);
        float lowest = INFINITY;
        for (int second = 0; second < 60; ++second) {
            // Ten steps at a time, sixty times: 600 steps, with the stick still held where the way
            // has set it.
            game.Step(10);
            lowest = std::min(lowest, game.Position().y);
        }
        // The fall-out volume lies under the water, and drops the deer back onto the square.
        EXPECT_GT(lowest, city::seaLevel - 1.0f);
        // Catches a deer that was dropped back on the square, and one that got far out: the quay
        // walk aims 56 m from its start, beyond these 40 m.
        EXPECT_LT(Distance(Horizontal(game.Position()), Horizontal(way.from)), 40.0f);
    }
}

TEST(Shore, ACarDrivenOffTheQuayGoesUnderAndTheViewComesUpFromBlackOnTheDeerDroppingIn)
{
    PlayerGame game;
    game.Teleport({142, 0, -80});
    game.Aim({200, 1, -80});
    Instantiate(Resources().FindTemplate(ParkedTemplatePath(CityVehicleType::Car_Small)),
                {Vec3(142, 0, -82.4f), Yaw(90)});
    game.RunFor(0.5f);
    game.Tap("Mount");
    ASSERT_TRUE(game.RunUntil([&] { return game.State() == VSTATE::Ride; }, 1.0f));
    game.SetLeftStick({0, 1});
    ASSERT_TRUE(game.RunUntil([&] { return game.State() != VSTATE::Ride; }, 8.0f)) << "never went under";
    game.SetLeftStick({});
    const Image& cover = *UIManager::Instance()->FadeIn->Object().Get<Image>();
    EXPECT_GT(cover.color.a, 0.8f) << "a cut straight to the sky";
    EXPECT_TRUE(game.RunUntil([&] { return cover.color.a < 0.05f; }, 1.0f));
    EXPECT_GT(game.Position().y, 10.0f) << "the drop is over before it is seen";
    bool isAlwaysSeen = true;
    EXPECT_TRUE(game.RunUntil(
        [&] {
            // Once false, the flag stays false, so a single step out of view is still known after
            // the drop.
            isAlwaysSeen = isAlwaysSeen && game.InView(game.Position() + axis::up);
            return game.Position().y < 1.0f;
        },
        5.0f));
    EXPECT_TRUE(isAlwaysSeen);
}

} // namespace
} // namespace vorrel
