/*
 * Throws the player's deer from chosen points and watches its posture, state and landing place.
 * The tests let the game settle for half a second, throw through the hub's hitbox script, then
 * step on and compare.
 */
#include "engine/physics/rigidbody.h"
#include "game/player/health/throw_bound.h"
#include "game/player/health/vhitbox.h"
#include "support/player_game.h"

namespace vorrel {
namespace {

/// How far the deer's back faces up: 1 standing, 0 on its side, -1 on its back.
float Uprightness(const PlayerGame& game)
{
    return game.Hub().VorrelPuppetPelvisRigidbody->Object().Up().y;
}

// The last two arguments are fixed, so the tests vary only the point the blow comes from.
void ThrowFrom(const PlayerGame& game, const Vec3& from)
{
    game.Hub().VHitboxScript->ThrowFrom(from, 7.0f, 4.0f);
}

TEST(ThrownDeer, NeverTurnsOverInTheAirOrLandsOnItsBack)
{
    for (const float heading : {0.0f, 90.0f, 180.0f, 270.0f}) {
        ProvingGround game;
        game.RunFor(0.5f);
        const Vec3 start = game.Position();
        ThrowFrom(game, start + Yaw(heading) * axis::forward * 1.5f);
        // Upright is 1, the highest value possible, so the minimum over 150 steps is the worst
        // tilt; above 0 it never passed its side.
        float lowest = 1.0f;
        for (int step = 0; step < 150; ++step) {
            game.Step();
            lowest = std::min(lowest, Uprightness(game));
        }
        EXPECT_EQ(game.State(), VSTATE::Ragdoll) << "from " << heading;
        EXPECT_GT(lowest, 0.0f) << "turned over, struck from " << heading;
        EXPECT_GT(Length(Horizontal(game.Position() - start)), 5.0f) << "struck from " << heading;
    }
}

TEST(ThrownDeer, IsNotKnockedDownAgainJustAfterItGetsUp)
{
    ProvingGround game;
    game.RunFor(0.5f);
    ThrowFrom(game, game.Position() + axis::forward);
    game.RunFor(3.0f);
    game.Tap("Jump");
    ASSERT_TRUE(game.RunUntil([&] { return game.State() == VSTATE::Normal; }, 3.0f));

    // Half a second after getting up a throw is ignored. Another 1.5 seconds later, about two in
    // all, it works again.
    game.RunFor(0.5f);
    ThrowFrom(game, game.Position() + axis::forward);
    game.Step();
    EXPECT_EQ(game.State(), VSTATE::Normal) << "thrown again as it got up";

    game.RunFor(1.5f);
    ThrowFrom(game, game.Position() + axis::forward);
    game.Step();
    EXPECT_EQ(game.State(), VSTATE::Ragdoll) << "never thrown again";
}

TEST(ThrownDeer, BesideTheEdgeOfARoundStageIsThrownBackTowardItsMiddle)
{
    // Struck outwards from within: in the open, farther out; at the edge, back in.
    for (const auto& [at, landsWithin] : {std::pair{6.0f, 20.0f}, {17.0f, 15.0f}}) {
        ProvingGround game;
        auto& bound = NewObject("Stage").Add<ThrowBound>();
        bound.radius = 20.0f;
        game.Teleport({at, 0, 0});
        game.RunFor(0.5f);
        // The blow starts 1.5 m nearer the middle, so it pushes outwards. From 6 m the deer must
        // end between 10 and 20 m out; from 17 m it must end within 15, which is only possible if
        // the throw was turned inwards.
        ThrowFrom(game, game.Position() - axis::right * 1.5f);
        game.RunFor(2.5f);
        const float fromMiddle = Length(Horizontal(game.Position()));
        EXPECT_LT(fromMiddle, landsWithin) << "struck " << at << " m from the middle";
        if (at < 10.0f) {
            EXPECT_GT(fromMiddle, at + 4.0f) << "a throw in the open was turned";
        }
    }
}

} // namespace
} // namespace vorrel
