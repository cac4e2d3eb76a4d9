#include "drive/screen_texts.h"
#include "engine/ui/phrases.h"
#include "playthroughs/rioter.h"

namespace vorrel {
namespace {

TEST(Havoc, AFreshSaveIsWreckedUpToLevelAByInputAlone)
{
    // A scripted rioter learns nothing from a death, and the smallest change to the city sends a run another way, so
    // it gets a few cities of its own to reach the last level in.
    std::unique_ptr<Rioter> played;
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        played.reset();
        played = std::make_unique<Rioter>(FixtureOptions{.seed = seed, .isNewcomer = true});
        ASSERT_TRUE(played->PlayUntilTheLastWaveIsGone(DisasterLevel::A, 1200.0f))
            << "stuck at level " << int(played->Reached()) << " with " << played->Police() << " police";
        if (played->Reached() == DisasterLevel::A)
            break;
    }
    Rioter& game = *played;
    ASSERT_EQ(game.Reached(), DisasterLevel::A) << "no run reached the last level";

    EXPECT_TRUE(game.sawOpening);
    EXPECT_TRUE(game.letterFilledPart);
    EXPECT_TRUE(game.wasHurt);
    EXPECT_GT(game.buildingsBroken, 5);
    EXPECT_GT(game.propsBroken, 20);
    EXPECT_GT(game.officersGotUp, 0);
    EXPECT_GT(game.officersKilled, 30) << "some are kicked into the sea instead";
    std::set<std::string> pieces;
    for (DisasterLevel level : {DisasterLevel::D, DisasterLevel::C, DisasterLevel::B, DisasterLevel::A}) {
        const Rioter::Level& seen = game.levels[level];
        EXPECT_TRUE(seen.pausedForCutscene) << int(level);
        EXPECT_LT(seen.cutsceneSeconds, 2.0f) << int(level);
        EXPECT_TRUE(seen.waveCame) << int(level);
        EXPECT_NEAR(seen.skyHour, float(seen.hour), 0.5f) << int(level);
        pieces.insert(seen.music);
    }
    EXPECT_EQ(game.levels[DisasterLevel::D].hour, 11);
    EXPECT_EQ(game.levels[DisasterLevel::A].hour, 21);
    EXPECT_EQ(pieces.size(), 4u) << "each level has its music";

    // The big ones of the last wave may well win: then the panel offers the city again.
    if (game.State() != VSTATE::Dead) {
        EXPECT_EQ(game.extinctions, 4) << "one for each wave";
        return;
    }
    EXPECT_EQ(game.extinctions, 3) << "one for each wave before the last";
    game.RunFor(0.5f);
    game.Click(FindText(Phrase("death.retry")).value());
    ASSERT_TRUE(game.RunUntil([&] { return game.State() == VSTATE::Normal; }, 5.0f));
    EXPECT_EQ(game.Reached(), DisasterLevel::E);
    EXPECT_EQ(game.Health(), 100.0f);
    EXPECT_EQ(game.Police(), 0);
}

} // namespace
} // namespace vorrel
