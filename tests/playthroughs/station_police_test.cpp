/*
 * Plays the station's two officers against the deer: they wake when it comes near, shoot, chase,
 * fall to kicks, get up, and stay down once dead. Each test starts its own PlayerGame, lets it run
 * for a second, and moves the deer by teleport, aim and stick. The outcomes are read from the
 * officers' state, from the bullets and impacts found in the scene, and from the deer's health and
 * animation.
 */
#include "content/city/city_places.h"
#include "engine/scene/find.h"
#include "engine/time/clock.h"
#include "game/player/health/vhitbox.h"
#include "game/player/health/vstatus.h"
#include "game/world/enemies/enemy_controller.h"
#include "game/world/npc/bullet_impact.h"
#include "game/world/npc/police.h"
#include "support/player_game.h"

#include <set>

namespace vorrel {
namespace {

TEST(StationPolice, ChaseTheDeerOffTheirForecourtAndShootAtItFromClose)
{
    PlayerGame game;
    game.RunFor(1.0f);
    const std::vector<Police*> officers = FindAll<Police>();
    ASSERT_EQ(officers.size(), 2u);
    const city::Place& door = city::place::policeStationDoor;

    // Walks up the street towards the station's door, and onto its forecourt.
    game.Teleport(door.Offset({0, 0, 16}).position);
    game.Aim(door.position + axis::up);
    game.Step(3);
    game.SetLeftStick({0, 1});
    ASSERT_TRUE(game.RunUntil([&] { return !officers.front()->Waiting(); }, 5.0f));
    game.SetLeftStick({});
    // Only the front officer was waited for; the other must have been roused by the time it was.
    EXPECT_FALSE(officers.back()->Waiting());

    // Bullets are found by their object's name among the rigid bodies, and counted afresh at each
    // call.
    const auto bullets = [] {
        return std::ranges::count(FindAll<Rigidbody>(), std::string_view("Police Bullet"),
                                  [](const Rigidbody* body) { return std::string_view(body->Object().name); });
    };
    EXPECT_TRUE(game.RunUntil([&] { return bullets() > 0; }, 3.0f)) << "no shot from close by";

    // Away down the street: they come after it.
    const Vec3 away = door.Offset({0, 0, 30}).position;
    game.Teleport(away);
    const float before = Distance(officers.front()->Object().Position(), away);
    game.RunFor(2.0f);
    // 4 m nearer within 2 s needs more than 2 m/s on average towards the deer.
    EXPECT_LT(Distance(officers.front()->Object().Position(), away), before - 4.0f);
}

TEST(StationPolice, StandInTheDeersWayFallToItsKicksAndGetUpAgainUntilTheyDie)
{
    PlayerGame game;
    game.RunFor(1.0f);
    Police& officer = *FindAll<Police>().front();
    EnemyController& body = *officer.Object().Get<EnemyController>();
    const Vec3 post = officer.Object().Position();
    const Vec3 out = city::place::policeStationDoor.Rotation() * axis::forward;

    // Runs at the officer, and is held up by its body.
    game.Teleport(post + out * 2.5f);
    game.SetLeftStick({0, 1});
    // Aims anew before every step, since the officer may move and the stick pushes along the view.
    // 1.5 s makes 90 steps.
    const auto runAtIt = [&](float seconds) {
        for (int frame = 0; frame < int(seconds * 60.0f); ++frame) {
            game.Aim(officer.Object().Position() + axis::up);
            game.Step();
        }
    };
    runAtIt(1.5f);
    // After 1.5 s the deer should be up against the officer, so another half second of pushing
    // must move it less than 0.3 m.
    const Vec3 held = game.Position();
    runAtIt(0.5f);
    game.SetLeftStick({});
    EXPECT_LT(Distance(game.Position(), held), 0.3f) << "the deer ran on through the officer";
    EXPECT_LT(Distance(game.Position(), officer.Object().Position()), 2.0f);
    EXPECT_FALSE(officer.Waiting());

    // A kick throws it down; down, it does not fire; it gets up and carries on.
    game.Teleport(officer.Object().Position() + out * 2.0f);
    game.Aim(officer.Object().Position() + axis::up);
    game.Step();
    game.Press("Attack");
    ASSERT_TRUE(game.RunUntil([&] { return officer.IsDown(); }, 2.0f));
    game.Release("Attack");
    EXPECT_LT(body.HP, 100.0f);
    // Here a RunUntil that runs out is the pass: the condition must stay false for the whole half
    // second.
    EXPECT_FALSE(game.RunUntil([&] { return officer.guns.front()->isFire; }, 0.5f)) << "it fired lying down";
    ASSERT_TRUE(game.RunUntil([&] { return !officer.IsDown(); }, 8.0f));
    EXPECT_EQ(officer.CurrentState(), Police::State::Attack);

    // Kicked to death, it stays down and is silent.
    game.Teleport(officer.Object().Position() + out * 2.0f);
    game.Aim(officer.Object().Position() + axis::up);
    game.Press("Attack");
    ASSERT_TRUE(game.RunUntil(
        [&] {
            // The deer steps up again to an officer that has got up out of reach of its kicks.
            if (!officer.IsDown() && Distance(officer.Object().Position(), game.Position()) > 2.5f)
                game.Teleport(officer.Object().Position() + out * 2.0f);
            // The aim follows the pelvis, so the kicks are directed at the body whether it stands
            // or lies on the ground.
            game.Aim(officer.ragdoll->Pelvis().Object().Position());
            return body.HP <= 0.0f;
        },
        30.0f));
    game.Release("Attack");
    // For 6 s neither getting up nor a shot may happen, with the attack button let go.
    EXPECT_FALSE(game.RunUntil([&] { return !officer.IsDown() || officer.guns.front()->isFire; }, 6.0f));
}

TEST(StationPolice, TheirShotsStrikeTheDeerWithABlowThatItFlinchesFromButDoNoHarm)
{
    PlayerGame game;
    game.RunFor(1.0f);
    const city::Place& door = city::place::policeStationDoor;
    game.Teleport(door.Offset({0, 0, 7}).position); // On the forecourt, in front of both officers.
    game.Aim(door.position + axis::up);
    // An impact may be found again in later steps; a set counts it once.
    std::set<const BulletImpact*> onTheDeer;
    std::set<const BulletImpact*> elsewhere;
    int flinches = 0;
    int longestFlinch = 0; ///< Frames.
    int flinching = 0;
    constexpr int seconds = 6;
    for (int frame = 0; frame < seconds * 60; ++frame) {
        game.Step();
        for (const BulletImpact* shot : FindAll<BulletImpact>()) {
            if (shot->What() == BulletImpact::Struck::Player)
                onTheDeer.insert(shot);
            else if (shot->What() == BulletImpact::Struck::Elsewhere)
                elsewhere.insert(shot);
        }
        if (game.Hub().Animator_Normal->CurrentState().starts_with("Hurt")) {
            // Counts a flinch on its first frame only. Five frames of "Hurt" in a row give one
            // flinch and a length of 5, and the first other frame sets the run back to 0.
            flinches += flinching == 0 ? 1 : 0;
            longestFlinch = std::max(longestFlinch, ++flinching);
        } else {
            flinching = 0;
        }
    }
    EXPECT_GE(onTheDeer.size(), 4u) << elsewhere.size() << " struck something else";
    EXPECT_GE(flinches, 2);
    // Flinches at least flinchRest apart fit 6 / flinchRest times into the run, plus one for the
    // first. Were the rest 2 s, 4 would be the limit.
    EXPECT_LE(flinches, int(seconds / BulletImpact::flinchRest) + 1)
        << "of " << onTheDeer.size() << " shots: under a steady fire it flinches now and then, not at every shot";
    EXPECT_LT(longestFlinch, 60) << "each flinch plays out in under a second";
    EXPECT_EQ(game.Hub().VStatusScript->DeerHP, 100.0f) << "a shot hurts nobody";
}

TEST(StationPolice, SetOnADeerAcrossTheTownTheyReachItWellWithinTheirMinute)
{
    PlayerGame game;
    game.RunFor(1.0f);
    const Vec3 homes{-106.0f, 0.0f, -34.5f}; // A pavement among the homes, some 150 m from the station's door.
    game.Teleport(homes);
    game.Step(10);
    const std::vector<Police*> officers = FindAll<Police>();
    for (Police* officer : officers)
        officer->StartAttacking(game.Hub().VHitboxScript->Object());
    const float start = Time().Now();
    ASSERT_TRUE(game.RunUntil(
        [&] {
            // One officer within range is enough; the other may still be on its way.
            return std::ranges::any_of(officers, [&](const Police* officer) {
                return Distance(officer->Object().Position(), game.Position()) < Police::fireRange;
            });
        },
        Police::chaseTime));
    EXPECT_LT(Time().Now() - start, 0.5f * Police::chaseTime) << "there is time left to fire";
}

} // namespace
} // namespace vorrel
