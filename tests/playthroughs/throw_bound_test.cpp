/*
 * Throws the deer about a bare ground and checks where it comes down while a ThrowBound is in the
 * scene, first with a square bound, then with a round one. Each case builds a fresh game, places
 * the deer, throws it, waits four seconds and measures the landing against a farthest and a
 * nearest distance.
 */
#include "game/player/attack/vblow_off.h"
#include "game/player/health/throw_bound.h"
#include "game/player/health/vhitbox.h"
#include "support/player_game.h"

namespace vorrel {
namespace {

TEST(ThrowBound, NoThrowCarriesTheDeerPastTheEdgeAndShortOnesAreLeftAlone)
{
    constexpr float edge = 20.0f;
    struct Throw {
        Vec3 from;
        Vec3 velocity; ///< Zero for a blow from behind the deer.
        float farthest;
        float nearest;
    };
    for (const Throw& throw_ :
         {Throw{{15, 0, 0}, {}, edge + 1.5f, 16.0f}, Throw{{0, 0, 0}, {0, 10, -40}, edge + 1.5f, 15.0f},
          Throw{{0, 0, 0}, {-30, 20, 30}, edge + 1.5f, 15.0f}, Throw{{0, 0, 0}, {4, 6, 0}, edge, 3.0f}}) {
        ProvingGround game;
        NewObject("Throw Bound").Add<ThrowBound>().halfWidth = edge;
        game.Teleport(throw_.from);
        game.Step();
        // The blow comes from 2 m away on the negative x side, so it drives the deer from x = 15
        // towards the edge at 20.
        if (throw_.velocity == Vec3()) {
            game.Hub().VHitboxScript->blowOff->BlowOff(throw_.from + Vec3(-2, 1, 0));
        } else {
            game.Head().ActivateRagDoll(false);
            game.Hub().VorrelPuppetPelvisRigidbody->AddForce(throw_.velocity, ForceMode::VelocityChange);
        }
        game.RunFor(4.0f);
        const Vec2 landed{game.Position().x, game.Position().z};
        const std::string name = testing::PrintToString(throw_.velocity);
        // The bound is a square, so the larger coordinate counts: a landing at (-21, 21) passes
        // the limit of 21.5, though it lies 29.7 from the middle.
        EXPECT_LE(std::max(std::abs(landed.x), std::abs(landed.y)), throw_.farthest) << name;
        EXPECT_GE(Length(landed), throw_.nearest) << name;
    }
}

TEST(ThrowBound, ARoundStageBringsAThrowDownOnItsFloorAlongItsLineAndNeverThrowsOutFarther)
{
    constexpr float radius = 20.0f;
    struct Throw {
        Vec3 from;
        Vec3 velocity;
        float farthest; ///< From the middle.
        float nearest;
    };
    // The last throw starts at 24, already outside the radius of 20: it may end at most 1.5
    // farther out, and no nearer than 22.
    for (const Throw& throw_ :
         {Throw{{0, 0, 0}, {30, 12, 30}, radius + 1.5f, 15.0f}, Throw{{0, 0, 0}, {4, 6, 0}, radius, 3.0f},
          Throw{{24, 0, 0}, {20, 8, 0}, 25.5f, 22.0f}}) {
        ProvingGround game;
        ThrowBound& bound = NewObject("Throw Bound").Add<ThrowBound>();
        bound.radius = radius;
        game.Teleport(throw_.from);
        game.Step();
        game.Head().ActivateRagDoll(false);
        game.Hub().VorrelPuppetPelvisRigidbody->AddForce(throw_.velocity, ForceMode::VelocityChange);
        game.RunFor(4.0f);
        // Height is dropped, so the lengths below are distances along the floor.
        const Vec3 landed = Horizontal(game.Position());
        const std::string name = testing::PrintToString(throw_.velocity);
        EXPECT_LE(Length(landed), throw_.farthest) << name;
        EXPECT_GE(Length(landed), throw_.nearest) << name;
        // Slowed, not turned: it comes down on the line that it was thrown along.
        EXPECT_LT(Length(landed - throw_.from -
                         Normalized(Horizontal(throw_.velocity)) *
                             Dot(landed - throw_.from, Normalized(Horizontal(throw_.velocity)))),
                  2.0f)
            << name;
    }
}

} // namespace
} // namespace vorrel
