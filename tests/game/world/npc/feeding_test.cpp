/*
 * Follows a meal from the first bite to the disappearance of the food. Meal places one eater at
 * the origin, and Serve puts food in front of it and makes it the target; the tests then step the
 * world by bite lengths and read food size, life and body scale.
 */
#include "game/world/npc/npc_eat.h"

#include "npc_fixture.h"

namespace vorrel {
namespace {

struct Meal {
    // Declared first because the character and its eater below are created in this world.
    Town town;
    NPCRoot& npc = Town::Character();
    NPCEat& eater = npc.Object().Add<NPCEat>();

    // The head is at the origin, so the food's z is its distance from the head.
    Feed& Serve(float headDistance, int bites = 10, float size = 1.0f)
    {
        Feed& food = Town::Food(NPCType::Cow, {0, 0, headDistance}, bites, size);
        eater.target = food;
        return food;
    }
};

TEST(Feeding, TenBitesOfFourSecondsShrinkTheFoodHealAndFattenTheEaterAndThenTheFoodIsGone)
{
    Meal meal;
    meal.npc.life = 20.0f;
    Ref<Feed> food = meal.Serve(3.0f, 10, 2.0f);
    const Ref<SceneObject> body = meal.npc.GetAnimator()->Object();

    std::vector<float> sizes;
    meal.town.world.RunFrames(2);
    for (int bite = 0; bite < 9; ++bite) {
        // Slightly over four seconds, so that each bite has landed when the size is read. Nine
        // rounds come to 36.18 s, still short of the tenth bite.
        meal.town.world.RunFor(4.02f);
        sizes.push_back(food->Object().LocalScale().x);
    }
    // Each of ten bites takes a tenth of the starting size: 2.0 falls by 0.2 to 1.8, and after
    // nine to 0.2.
    EXPECT_NEAR(sizes.front(), 1.8f, 0.01f);
    EXPECT_NEAR(sizes.back(), 0.2f, 0.01f);
    // Life starts at 20, so eight bites fill it and the ninth must not exceed 100.
    EXPECT_FLOAT_EQ(meal.npc.life, 100.0f) << "ten a bite, up to its maximum";
    // Each bite multiplies the body's height by 1.5, so nine give about 38.4.
    EXPECT_NEAR(body->LocalScale().y, std::pow(1.5f, 9.0f), 0.01f);
    EXPECT_EQ(meal.town.Count(EmotionType::Food), 9);

    meal.town.world.RunFor(4.05f);
    EXPECT_FALSE(food);
    EXPECT_EQ(NPCManager::Instance()->NearestFeed(NPCType::Cow, {}), nullptr);
    EXPECT_FALSE(meal.eater.IsEating());
}

TEST(Feeding, BeginsOnlyWithTheHeadCloserThanFiveMetres)
{
    for (auto [distance, eats] : {std::pair{5.0f, false}, {4.9f, true}}) {
        Meal meal;
        meal.Serve(distance);
        meal.town.world.RunFrames(2);
        EXPECT_EQ(meal.eater.IsEating(), eats) << distance << " m";
    }
}

TEST(Feeding, TwoEatersShareTenBitesAndALastBiteTakenTwiceCountsOnce)
{
    Meal meal;
    NPCRoot& other = Town::Character(NPCType::Cow, {1, 0, 0});
    auto& second = other.Object().Add<NPCEat>();
    Ref<Feed> food = meal.Serve(2.0f, 1);
    second.target = food;
    meal.town.world.RunFor(4.5f);
    EXPECT_FALSE(food);
    // Either eater may get the only bite, so the two heights are compared as larger and smaller.
    const float fatter =
        std::max(meal.npc.GetAnimator()->Object().LocalScale().y, other.GetAnimator()->Object().LocalScale().y);
    const float thinner =
        std::min(meal.npc.GetAnimator()->Object().LocalScale().y, other.GetAnimator()->Object().LocalScale().y);
    EXPECT_FLOAT_EQ(fatter, 1.5f);
    EXPECT_FLOAT_EQ(thinner, 1.0f) << "the second bite found the food gone";
}

TEST(Feeding, TheJawOpensForEachBiteAndClosesAgain)
{
    Meal meal;
    SceneObject& jaw = meal.npc.head->AddChild("Jaw");
    meal.eater.jaw = jaw;
    meal.eater.JawOpenMouse = {30, 0, 0};
    meal.town.world.RunFrames(1);
    meal.Serve(2.0f);
    meal.town.world.RunFor(0.95f);
    EXPECT_NEAR(Angle(jaw.LocalRotation(), Euler(30, 0, 0)), 0.0f, 1.0f);
    // At 2.55 s in all the jaw is shut again, well before the four seconds of a bite are over.
    meal.town.world.RunFor(1.6f);
    EXPECT_NEAR(Angle(jaw.LocalRotation(), Quat(1, 0, 0, 0)), 0.0f, 1.0f);
    EXPECT_FLOAT_EQ(meal.npc.Object().LocalScale().y, 1.0f) << "the character itself is not rescaled";
}

} // namespace
} // namespace vorrel
