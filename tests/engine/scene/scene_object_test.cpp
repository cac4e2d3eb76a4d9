/*
 * Checks how a tree of scene objects keeps poses, activity and search order, and how an event
 * copes with listeners that come and go. Each test makes its own TestWorld first, since the
 * objects are created inside it. The last test also steps frames, because a destruction asked for
 * takes effect there.
 */
#include "engine/base/log.h"
#include "support/test_world.h"

namespace vorrel {
namespace {

TEST(SceneObject, ReparentingKeepsTheWorldPoseAndTakesTheParentsActivity)
{
    TestWorld world;
    SceneObject& parent = Scenes().Active().Add("parent", {5, 0, 0}, Euler(10, 90, 0));
    parent.SetLocalScale(Vec3(2.0f));
    parent.SetActive(false);
    SceneObject& child = Scenes().Active().Add("child", {1, 2, 3}, Yaw(30));

    // The world scale stays 1 under a parent scaled by 2, so the child's local scale has to become
    // 0.5.
    child.SetParent(&parent);
    EXPECT_THAT(child.Position(), IsNear(Vec3(1, 2, 3), 1e-4f));
    EXPECT_LT(Angle(child.Rotation(), Yaw(30)), 0.01f);
    EXPECT_THAT(child.WorldScale(), IsNear(Vec3(1.0f), 1e-4f));
    EXPECT_FALSE(child.IsActive());

    // A rise of 10 carries the child from y 2 to 12. Detaching it brings back its own activity,
    // which the inactive parent had only masked.
    parent.SetPosition({5, 10, 0});
    child.SetParent(nullptr);
    EXPECT_THAT(child.Position(), IsNear(Vec3(1, 12, 3), 1e-4f));
    EXPECT_TRUE(child.IsActive());
}

TEST(SceneObject, RefusesToBecomeItsOwnDescendant)
{
    TestWorld world;
    const LogCapture log;
    SceneObject& root = NewObject("root");
    root.SetParent(&root.AddChild("child"));
    EXPECT_EQ(root.Parent(), nullptr);
    EXPECT_EQ(log.Count("below itself"), 1);
}

TEST(SceneObject, SearchesByInterfaceInHierarchyOrder)
{
    struct Marker {
        virtual ~Marker() = default;
    };
    struct Marked : Component, Marker {};

    TestWorld world;
    SceneObject& root = NewObject("root");
    SceneObject& first = root.AddChild("first");
    // Created before the deep one yet expected after it: the order follows the hierarchy, not
    // creation.
    Marker* last = &root.AddChild("second").Add<Marked>();
    Marker* deep = &first.AddChild("deep").Add<Marked>();
    EXPECT_THAT(root.GetAllInChildren<Marker>(), testing::ElementsAre(deep, last));
    first.SetActive(false);
    EXPECT_EQ(root.GetInChildren<Marker>(), last);
    EXPECT_EQ(root.GetInChildren<Marker>(Inactive::Include), deep);
}

TEST(Event, ComparesByListenerAndMethodAndMayChangeWhileItRuns)
{
    struct Listener : Component {
        int calls = 0;
        void Count() { ++calls; }
    };
    TestWorld world;
    Event<> event;
    auto& removed = NewObject("removed").Add<Listener>();
    auto& kept = NewObject("kept").Add<Listener>();
    auto& added = NewObject("added").Add<Listener>();
    // Runs first and edits the list under way: the removed listener is skipped at once, while the
    // added one waits for the next call.
    event.Add([&] {
        event.Remove(removed, &Listener::Count);
        event.Add(added, &Listener::Count);
    });
    event.Add(kept, &Listener::Count);
    event.Add(removed, &Listener::Count);
    event();
    EXPECT_EQ(std::tuple(removed.calls, kept.calls, added.calls), std::tuple(0, 1, 0));

    bool outlived = false;
    event.Add(kept, [&] { outlived = true; });
    kept.Object().DestroyLater();
    world.RunFrames();
    event();
    EXPECT_FALSE(outlived);
    EXPECT_EQ(added.calls, 1);
}

} // namespace
} // namespace vorrel
