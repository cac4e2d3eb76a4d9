/*
 * Checks how enemies arrive at a stage in groups: members of a group come at intervals, and the
 * next group waits until few enough stand. The tests read the wave manager's count after stepping
 * the world, and lower it by hand or through DiePoliceCheck to stand for enemies being beaten.
 */
#include "content/scenes/scene_managers.h"
#include "engine/ui/text.h"
#include "game/core/spawn_parent_manager.h"
#include "game/world/enemy_arrivals.h"
#include "game/world/enemy_manager.h"
#include "game/world/era_manager.h"
#include "support/test_world.h"

namespace vorrel {
namespace {

/// The managers that a stage's arrivals need, one post and the arrivals themselves, in the test's world.
struct Stage {
    // Members are initialised in the order they are declared, so this lambda creates the scene
    // managers and the era before the wave manager below. The members refer to objects in the
    // world, so a TestWorld must be made before a Stage and outlive it.
    SpawnParentManager& parents = []() -> SpawnParentManager& {
        AddSceneManagers(Scenes().Active());
        NewObject("Era").Add<EraManager>();
        auto& made = NewObject("Parents").Add<SpawnParentManager>();
        made.Enemies = NewObject("Enemies");
        made.DiedBodies = NewObject("Bodies");
        return made;
    }();
    EnemyManager& waves = NewObject("Waves").Add<EnemyManager>();
    SceneObject& post = NewObject("Post");
    EnemyArrivals& arrivals = NewObject("Crew").Add<EnemyArrivals>();
};

TEST(EnemyArrivals, AGroupComesOneAtATimeAndTheNextWaitsUntilFewStand)
{
    TestWorld world;
    Stage stage;
    auto& [parents, waves, post, arrivals] = stage;
    arrivals.spacing = 1.0f;
    arrivals.nextWhenStanding = 1;
    // The first group is three entries of one enemy, spaced a second apart. The second is a single
    // entry of two, which is why the count later jumps from 1 to 3.
    arrivals.groups = {{{post, EnemyType::Sheep}, {post, EnemyType::Sheep}, {post, EnemyType::Sheep}},
                       {{post, EnemyType::Sheep, 2}}};

    world.RunFrames(2);
    EXPECT_EQ(waves.EnemyCount, 1) << "the first comes at once";
    world.RunFor(1.05f);
    EXPECT_EQ(waves.EnemyCount, 2);
    world.RunFor(1.0f);
    EXPECT_EQ(waves.EnemyCount, 3);
    world.RunFor(5.0f);
    EXPECT_EQ(waves.EnemyCount, 3) << "the second group waits while more than one stands";
    EXPECT_FALSE(arrivals.IsDone());

    // Only the number changes here and no enemy is removed, so all 3 + 2 = 5 are still found under
    // the parent at the end.
    waves.EnemyCount = 2; // One beaten.
    world.RunFor(1.0f);
    EXPECT_EQ(waves.EnemyCount, 2);
    waves.EnemyCount = 1;
    world.RunFrames();
    EXPECT_EQ(waves.EnemyCount, 3) << "both of the last group's come together";
    EXPECT_TRUE(arrivals.IsDone());
    EXPECT_EQ(parents.Enemies->Children().size(), 5u);
}

TEST(EnemyArrivals, BeatingAllThatStandWhileMoreAreDueBringsTheNextAtOnceAndNoWipedOutNotice)
{
    TestWorld world;
    Stage stage;
    auto& [parents, waves, post, arrivals] = stage;
    waves.ExtinctTime = NewObject("Notice").Add<Text>();
    arrivals.spacing = 5.0f;
    arrivals.groups = {{{post, EnemyType::Sheep}, {post, EnemyType::Sheep}}};

    world.RunFrames(2);
    ASSERT_EQ(waves.EnemyCount, 1);
    // The count drops to 0 with one sheep still due. It must come within two frames although the
    // spacing is 5 seconds, and the notice stays empty until that last one is beaten as well.
    waves.DiePoliceCheck(EnemyType::Sheep);
    EXPECT_TRUE(waves.ExtinctTime->text.empty()) << "the police were called wiped out with more still coming";
    world.RunFrames(2);
    EXPECT_EQ(waves.EnemyCount, 1) << "the moon stood empty until the next one's time";

    waves.DiePoliceCheck(EnemyType::Sheep);
    EXPECT_FALSE(waves.ExtinctTime->text.empty()) << "the last of them is beaten";
}

} // namespace
} // namespace vorrel
