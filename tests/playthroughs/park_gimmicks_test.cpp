/*
 * Plays the park's jet cow and building-site robot as a player would meet them, and measures what
 * they do. Both tests let the scene settle for 0.3 s, look the mechanism up in it, then place the
 * deer with Teleport and walk it with Aim and a held W key. The mechanism's own public fields,
 * such as its timings and distances, supply the expected values.
 */
#include "content/city/city_places.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/find.h"
#include "engine/time/clock.h"
#include "game/mechanisms/props/developing_area.h"
#include "game/mechanisms/props/milk_fly.h"
#include "game/world/npc/npc_root.h"
#include "kits/puppet/puppet.h"
#include "support/player_game.h"

namespace vorrel {
namespace {

TEST(ParkGimmicks, TheJetCowFliesFifteenSecondsOverThePastureAndGetsUpAgain)
{
    PlayerGame game;
    game.RunFor(0.3f);
    ASSERT_EQ(FindAll<MilkFly>().size(), 1u);
    MilkFly& cow = *FindAll<MilkFly>().front();
    const Vec3 stall = cow.Object().Position();
    game.Teleport(city::place::jetCow.Offset({0, 0, -8.0f}).position);
    game.RunFor(0.5f);
    game.Aim(stall);
    game.SetKey(Key::W, true);
    game.RunFor(0.6f);
    game.SetKey(Key::W, false);

    const Rigidbody& middle = *cow.body;
    const float resting = middle.Object().Position().y;
    ASSERT_TRUE(game.RunUntil([&] { return cow.particles.front()->IsPlaying(); }, MilkFly::hoverHeight * 4.0f))
        << "the milk comes within 16 s";
    // Both later time checks count from this moment, when the milk starts to play, and not from
    // the lift-off that follows takeOff seconds later.
    const float start = Time().Now();
    ASSERT_TRUE(game.RunUntil([&] { return cow.pushMilk; }, 0.5f));
    EXPECT_NEAR(Time().Now() - start, MilkFly::takeOff, 0.05f);
    EXPECT_EQ(cow.puppet->GetState(), Puppet::State::Dead) << "it flies limp";

    // The climb has to be over before sampling starts, or the ground height would end up in lowest
    // and fail the check that the cow stays up.
    game.RunFor(3.0f);
    float lowest = 100.0f, highest = 0.0f;
    const bool landed = game.RunUntil(
        [&] {
            const float height = middle.Object().Position().y - resting;
            lowest = std::min(lowest, height);
            highest = std::max(highest, height);
            return !cow.pushMilk;
        },
        MilkFly::takeOff + 15.0f);
    ASSERT_TRUE(landed);
    EXPECT_NEAR(Time().Now() - start, MilkFly::takeOff + 15.0f, 0.05f) << "the flight lasts 15 s";
    EXPECT_GT(lowest, 1.0f) << "it stays up all the while";
    EXPECT_LT(highest, 6.0f);
    EXPECT_LT(Distance(Horizontal(middle.Object().Position()), Horizontal(stall)), 6.0f) << "over its pasture";

    game.RunFor(MilkFly::recovery + 0.1f);
    EXPECT_EQ(cow.puppet->GetState(), Puppet::State::Alive) << "it gets up 2 s after landing";
    EXPECT_FALSE(cow.Object().Get<NPCRoot>()->IsDead());
}

TEST(ParkGimmicks, TheSiteRobotStaysHomeWhileTheDeerIsOnTheSiteAndFollowsItOut)
{
    PlayerGame game;
    game.RunFor(0.3f);
    const DevelopingArea& site = *FindFirst<DevelopingArea>();
    game.Teleport(site.Object().Position());
    // The robot gets time to come to rest, so that the second that follows shows whether it stays
    // put.
    game.RunFor(4.0f);
    const Vec3 parked = site.developper->Position();
    game.RunFor(1.0f);
    EXPECT_THAT(site.developper->Position(), IsNear(parked, 1e-3f)) << "on the site, it waits";

    const Vec3 away = Normalized(Horizontal(city::place::jetCow.position - site.Object().Position()));
    game.Aim(site.Object().Position() + away * 20.0f);
    game.SetKey(Key::W, true);
    game.RunFor(2.0f);
    game.SetKey(Key::W, false);
    // With the key released the deer stands still, which gives the robot time to close up before
    // the gap is measured.
    game.RunFor(5.0f);
    const Vec3 hitBox = site.vHitBox->Position();
    EXPECT_NEAR(Distance(site.developper->Position(), hitBox), site.distance, 0.3f) << "it keeps its distance";
    // Keeping the right distance could also be done from the near side, so this check adds that
    // the robot is farther from the site than the deer is.
    EXPECT_GT(Distance(site.developper->Position(), site.Object().Position()),
              Distance(hitBox, site.Object().Position()))
        << "on the far side of the deer from its site";
    EXPECT_NEAR(site.buttomArm->Position().y, site.armY, 1e-3f) << "its cart stays on the ground";
}

} // namespace
} // namespace vorrel
