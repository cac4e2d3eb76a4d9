/*
 * Covers the lookup of food by kind and distance and the rule that a single manager exists. Food
 * is created first and a frame is run before the manager is asked, and destroyed objects likewise
 * need a frame to go.
 */
#include "game/world/npc/npc_manager.h"

#include "npc_fixture.h"

namespace vorrel {
namespace {

TEST(NPCManager, FindsTheNearestFoodOfTheKindWithinTwentyMetres)
{
    Town town;
    // Both cow foods lie exactly on the 20 m limit, which counts as within reach, while the
    // panda's at 20.01 does not.
    Feed& first = Town::Food(NPCType::Cow, {0, 0, 20.0f});
    Feed& second = Town::Food(NPCType::Cow, {20.0f, 0, 0});
    Town::Food(NPCType::Panda, {0, 0, 20.01f});
    town.world.RunFrames(1);

    const NPCManager& manager = *NPCManager::Instance();
    EXPECT_EQ(manager.NearestFeed(NPCType::Cow, {}), &first) << "of two at one distance, the first registered";
    EXPECT_EQ(manager.NearestFeed(NPCType::Panda, {}), nullptr);
    EXPECT_EQ(manager.NearestFeed(NPCType::Rabbit, {}), nullptr);

    first.Object().DestroyLater();
    town.world.RunFrames(1);
    EXPECT_EQ(manager.NearestFeed(NPCType::Cow, {}), &second) << "food destroyed uneaten is passed over";
}

TEST(NPCManager, ASecondManagerGoesAndTheFirstKeepsItsFood)
{
    Town town;
    Town::Food(NPCType::Hippo, {});
    town.world.RunFrames(1);
    NPCManager* first = NPCManager::Instance();
    // A Ref turns false once its object is destroyed, which is how the test sees the second
    // manager go.
    const Ref<SceneObject> second = NewObject("Second");
    second->Add<NPCManager>();
    town.world.RunFrames(1);
    EXPECT_FALSE(second) << "it destroyed its own object";
    EXPECT_EQ(NPCManager::Instance(), first);
    EXPECT_NE(first->NearestFeed(NPCType::Hippo, {}), nullptr);
}

} // namespace
} // namespace vorrel
