/*
 * Tests three small building blocks: a singleton that belongs to its scene, the container of
 * managers spawned at start-up, and a value that notifies its listeners. The first two settle
 * duplicates by keeping the earliest instance and destroying the later one.
 */
#include "engine/storage/user_data.h"
#include "game/core/manager_container.h"
#include "game/core/selectable.h"
#include "support/test_world.h"

namespace vorrel {
namespace {

struct Mayor : SingletonSerializedBehaviour<Mayor> {};

TEST(SceneSingleton, TheFirstStaysAndEachSceneHasItsOwn)
{
    TestWorld world;
    const LogCapture log;
    EXPECT_EQ(Mayor::Instance(), nullptr);
    Resources().AddScene("Town", {[](Scene& scene) {
                             scene.Add("first").Add<Mayor>();
                             scene.Add("second").Add<Mayor>();
                         }});
    // The second visit must accept a new "first", so the instance may not outlive the scene it
    // came from. Each visit logs one duplicate.
    for (int visit = 1; visit <= 2; ++visit) {
        Scenes().Load("Town");
        world.RunFrames();
        EXPECT_EQ(&Mayor::Instance()->Object(), FindObject("first"));
        EXPECT_FALSE(FindObject("second"));
        EXPECT_EQ(log.Count("Mayor is duplicated"), visit);
    }
}

TEST(ManagerContainer, ComesBeforeTheFirstSceneAndToleratesNoSecond)
{
    for (bool hasTemplate : {true, false}) {
        TestWorld world;
        const LogCapture log;
        const Template container("Container", [](SceneObject& root) { root.Add<ManagerContainer>(); });
        if (hasTemplate)
            Resources().AddTemplate(SpawnManagerContainer::templatePath, container);
        Resources().AddStartUpHook(SpawnManagerContainer::Init);
        Resources().AddScene("Town", {[](Scene&) {}});
        // A scale of 0 from before the load must be back at 1 afterwards, with or without the
        // template.
        Time().SetScale(0.0f);
        Scenes().Load("Town");
        world.RunFrames();

        EXPECT_EQ(Scenes().Active().Name(), "Town");
        EXPECT_EQ(Time().Scale(), 1.0f);
        EXPECT_EQ(log.Count("ない"), hasTemplate ? 0 : 1);
        EXPECT_EQ(SaveStore().Load("VersionKey", 0), hasTemplate ? 1 : 0);

        // With the template a container already lives, so this one is destroyed and the reference
        // reads as empty. Without it, this is the first and stays; either way one remains.
        const Ref<SceneObject> late = Instantiate(container);
        world.RunFrames();
        EXPECT_EQ(bool(late), !hasTemplate);
        EXPECT_EQ(FindAll<ManagerContainer>().size(), 1u);
    }
}

TEST(Selectable, NotifiesAfterStoringAndOnlyWhenAsked)
{
    Selectable<int> number(1);
    std::vector<int> seen;
    // The listener reads the stored value instead of its argument, so a notification sent before
    // storing would record the old number.
    number.mChanged.Add([&](int) { seen.push_back(number.Value()); });
    number.SetValueIfNotEqual(1);
    number.SetValue(1);
    number.SetValueWithoutCallback(2);
    number.SetValueIfNotEqual(3);
    // SetValue reports 1 although nothing changed; the equal value and the silent 2 leave no
    // trace.
    EXPECT_THAT(seen, testing::ElementsAre(1, 3));
}

} // namespace
} // namespace vorrel
