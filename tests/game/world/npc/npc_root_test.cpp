/*
 * Checks the bounds on life and the timed icons that follow a death. Damage takes life away, so a
 * negative amount heals.
 */
#include "game/world/npc/npc_root.h"

#include "npc_fixture.h"

namespace vorrel {
namespace {

TEST(NPCRoot, HealsUpToItsMaximumAndNeitherHurtsNorHealsOnceDead)
{
    Town town;
    NPCRoot& npc = Town::Character();
    npc.life = 95.0f;
    npc.maxLife = 100.0f;
    // 95 plus 10 would be 105, but the maximum holds it at 100.
    npc.Damage(-10.0f);
    EXPECT_FLOAT_EQ(npc.life, 100.0f);

    // 100 less 150 leaves -50: life is not stopped at zero, and later calls must leave that figure
    // alone.
    npc.Damage(150.0f);
    EXPECT_TRUE(npc.IsDead());
    npc.Damage(-50.0f);
    npc.Damage(10.0f);
    EXPECT_FLOAT_EQ(npc.life, -50.0f);
}

TEST(NPCRoot, ShowsTheDeadIconFiveTimesTenSecondsApartAfterOneDeath)
{
    Town town;
    NPCRoot& npc = Town::Character();
    npc.Damage(100.0f);
    npc.Damage(30.0f); // A second blow to the dead starts no second death.
    std::vector<int> counts;
    for (int second = 0; second <= 60; second += 10) {
        // Counted before each wait, so the readings fall at 0, 10, up to 60 s. The fifth icon
        // comes at 40 s and the last two readings add none.
        counts.push_back(town.Count(EmotionType::Dead));
        town.world.RunFor(10.0f);
    }
    EXPECT_THAT(counts, testing::ElementsAre(1, 2, 3, 4, 5, 5, 5));
}

} // namespace
} // namespace vorrel
