/*
 * Checks how icons are shown above heads, how sparks are taken from a pool and how popularity
 * scores map to ranks. The emotion and popularity tests count icons through Town, whose icon
 * templates record each icon as it is built, so a refused request leaves no trace in the count.
 * Results depend on simulated time: an icon holds its head for two seconds, so the tests step the
 * world between requests.
 */
#include "game/world/npc/hit_effect_manager.h"
#include "game/world/npc/popular_rating_manager.h"

#include "npc_fixture.h"

namespace vorrel {
namespace {

TEST(Emotions, OneAtATimeOnAHeadUnlessForcedEachForTwoSecondsAMetreAboveIt)
{
    Town town;
    NPCRoot& npc = Town::Character();
    SceneObject& head = *npc.head;
    EmotionManager::PlayEmotion(EmotionType::Love, head, false);
    ASSERT_EQ(head.Children().size(), 1u);
    EXPECT_THAT(head.Children().front()->Position(), IsNear(head.Position() + Vec3(0, 1, 0), 1e-4f));

    town.world.RunFor(1.0f);
    EmotionManager::PlayEmotion(EmotionType::Trouble, head, false);
    // Love, begun at 0 s, still holds the head at 1 s. Dead is forced in beside it, which makes
    // two children.
    EXPECT_EQ(town.Count(EmotionType::Trouble), 0);
    EmotionManager::PlayEmotion(EmotionType::Dead, head, true);
    EXPECT_EQ(head.Children().size(), 2u);

    // The clock now stands at 2.1 s: past Love's end at 2.0, short of Dead's at 3.0.
    town.world.RunFor(1.1f);
    EXPECT_EQ(head.Children().size(), 1u) << "the first ended after its two seconds";
    EmotionManager::PlayEmotion(EmotionType::Trouble, head, false);
    EXPECT_EQ(town.Count(EmotionType::Trouble), 0) << "the forced one still shows";
    town.world.RunFor(1.0f);
    EXPECT_TRUE(EmotionManager::Instance()->Current().empty());
    EmotionManager::PlayEmotion(EmotionType::Trouble, head, false);
    EXPECT_EQ(town.Count(EmotionType::Trouble), 1);
}

TEST(HitEffects, SparkFromAPoolOfFiveThatNeverGrows)
{
    Town town;
    SceneObject& sparks = Instantiate({"Sparks", [](SceneObject& root) {
                                           root.Add<HitEffectManager>().particleTemplate = {
                                               "Spark", [](SceneObject& spark) { spark.Add<ParticleSystem>(); }};
                                       }});
    const auto& manager = *sparks.Get<HitEffectManager>();
    // The pool is read only after a frame has run.
    town.world.RunFrames(1);
    ASSERT_EQ(manager.Pool().size(), 5u);
    const auto active = [&] {
        return std::ranges::count_if(manager.Pool(), [](const auto& spark) { return spark->Object().IsActiveSelf(); });
    };

    // All six knocks come with no frame between them, so no spark can return to the pool in time
    // for the sixth.
    for (int knock = 0; knock < 6; ++knock)
        HitEffectManager::PlayEffect({float(knock), 0, 0});
    EXPECT_EQ(active(), 5) << "the sixth finds the pool empty";
    town.world.RunFor(0.25f);
    EXPECT_EQ(active(), 0);
}

TEST(Popularity, RanksScoresAndShowsLoveOnlyForARise)
{
    // The pairs sit on both sides of most thresholds: -80 and -79, -50 and -49, -10 and -9, 9 and
    // 10, 79 and 80.
    for (auto [score, rank] : {std::pair{-80, PopularRank::VeryVeryBad},
                               {-79, PopularRank::VeryBad},
                               {-50, PopularRank::VeryBad},
                               {-49, PopularRank::Bad},
                               {-10, PopularRank::Bad},
                               {-9, PopularRank::Normal},
                               {9, PopularRank::Normal},
                               {10, PopularRank::Good},
                               {79, PopularRank::VeryGood},
                               {80, PopularRank::VeryVeryGood}})
        EXPECT_EQ(PopularRatingManager::RankOf(score), rank) << score;

    Town town;
    auto& rating = NewObject("Rating").Add<PopularRatingManager>();
    EXPECT_EQ(rating.Rank(NPCType::Panda), PopularRank::Normal);
    NPCRoot& panda = Town::Character(NPCType::Panda);
    rating.AddRating(panda, 0);
    EXPECT_EQ(town.Count(EmotionType::Trouble), 1) << "no change counts as trouble";
    // Lets the trouble icon run out first, since one still showing would hold the head against an
    // unforced icon.
    town.world.RunFor(2.1f);
    rating.AddRating(panda, 12);
    EXPECT_EQ(town.Count(EmotionType::Love), 1);
    EXPECT_EQ(rating.Rank(NPCType::Panda), PopularRank::Good);
    // Ratings are kept by kind: the panda's 12 points leave the cow at 0.
    EXPECT_EQ(rating.Rating(NPCType::Cow), 0);
}

} // namespace
} // namespace vorrel
