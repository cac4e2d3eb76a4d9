/*
 * Holds and releases the attack button in a space-era game and counts the live projectiles of each
 * kind.
 */
#include "engine/scene/find.h"
#include "game/player/combat/projectile.h"
#include "game/world/era_manager.h"
#include "support/player_game.h"

namespace vorrel {
namespace {

int ShotsOf(VAttackType kind)
{
    int count = 0;
    for (const Projectile* shot : FindAll<Projectile>())
        count += shot->projectileData.VAttackType == kind;
    return count;
}

TEST(AntlerBeam, InSpaceItFiresSmallShotsWhileChargingAndABigOneWhenFull)
{
    for (const auto& [charge, isBig] : {std::pair{0.5f, false}, {1.5f, true}}) {
        ProvingGround game;
        NewObject("Era").Add<EraManager>()._CurrentEra = EraType::Space;
        game.Step();
        game.Press("Attack");
        game.RunFor(charge);
        EXPECT_GE(ShotsOf(VAttackType::Shot1), 2) << "charging " << charge;
        game.Release("Attack");
        game.Step(2);
        // Half a second is too short for a full charge, while 1.5 seconds completes it and the
        // release yields one Shot2.
        EXPECT_EQ(ShotsOf(VAttackType::Shot2), isBig ? 1 : 0) << "charging " << charge;
    }
}

} // namespace
} // namespace vorrel
