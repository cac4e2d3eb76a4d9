/*
 * Covers pressure plates and the key-counting room locks. A plate sinks while a suitable body
 * rests in its trigger, and its actions follow after a delay in game time; one watcher combines
 * several plates. The key tests drive the saved count and the panel, then build a second manager
 * to show that an unlocked room is restored from storage. Plates and watcher are given time to
 * finish their movement before they are judged.
 */
#include "engine/physics/collider.h"
#include "engine/storage/user_data.h"
#include "engine/time/clock.h"
#include "game/core/save_key_utility.h"
#include "game/core/update_manager.h"
#include "game/mechanisms/switches/key_manager.h"
#include "game/mechanisms/switches/switch.h"
#include "game/mechanisms/switches/switch_watchers.h"

#include "support/test_world.h"

namespace vorrel {
namespace {

using namespace plates;

class Plates : public testing::Test {
protected:
    // Builds a plate that sinks 0.2 over half a second. All plates of a test add to the same
    // counter, so it tells how often actions ran, not which plate ran them.
    Switch& AddPlate(SwitchKeyType keyType = SwitchKeyType::Other, const Vec3& at = {})
    {
        SceneObject& base = NewObject("Plate Base");
        base.SetPosition(at);
        SceneObject& plate = base.AddChild("Plate");
        plate.SetLayer(Layer::Zone);
        auto& trigger = plate.Add<BoxCollider>();
        trigger.size = {2, 1, 2};
        trigger.SetTrigger(true);
        auto& press = plate.Add<Switch>();
        press.Z_Pressd = -0.2f;
        press.duration = 0.5f;
        press.keyType = keyType;
        press.pressedEvent.Add([this] { ++fired; });
        return press;
    }

    // Without a key kind the body carries no SwitchKey at all. Such a body presses a plate of kind
    // Other but not one that asks for a particular kind.
    SceneObject& AddBody(const Vec3& at, std::optional<SwitchKeyType> key = {})
    {
        SceneObject& body = NewObject("Body");
        body.SetPosition(at);
        body.Add<BoxCollider>().size = Vec3(0.5f);
        if (key)
            body.Add<SwitchKey>().KeyType = *key;
        return body;
    }

    TestWorld world;
    UpdateManager& manager = NewObject("Scheduler").Add<UpdateManager>();
    int fired = 0;
};

TEST_F(Plates, AKeyedPlateSinksOnlyUnderItsOwnKind)
{
    Switch& plate = AddPlate(SwitchKeyType::Cow);
    AddBody({0, 0, 0});
    AddBody({0.3f, 0, 0}, SwitchKeyType::Deer);
    // 1.5 s covers the half second of sinking and the half second of delay, so a plate that is
    // still up was never going to go down.
    world.RunFor(1.5f);
    EXPECT_TRUE(plate.IsNotPressed());
    // The unsuitable bodies stay on the plate: one matching body is enough, whatever else lies
    // there.
    AddBody({-0.3f, 0, 0}, SwitchKeyType::Cow);
    world.RunFor(1.5f);
    EXPECT_TRUE(plate.IsPressed());
    EXPECT_EQ(fired, 1);
}

TEST_F(Plates, ABodyLeavingTooSoonRaisesItWithoutFiring)
{
    Switch& plate = AddPlate();
    SceneObject& body = AddBody({0, 0, 0});
    // Half of the 0.5 s sinking time, so the body leaves while the plate is still on its way down.
    world.RunFor(0.25f);
    body.SetPosition({10, 0, 0});
    world.RunFor(1.5f);
    EXPECT_TRUE(plate.IsNotPressed());
    EXPECT_EQ(fired, 0);
}

TEST_F(Plates, ThePressedActionsWaitHalfASecondOfGameTime)
{
    Switch& plate = AddPlate();
    AddBody({0, 0, 0});
    // Stops as soon as the plate is down, before its delayed actions have run, so that the pause
    // below falls inside the delay.
    ASSERT_TRUE(world.RunUntil([&] { return plate.IsPressed(); }, 2));
    Time().SetScale(0);
    world.RunFor(1);
    EXPECT_EQ(fired, 0) << "paused";
    Time().SetScale(1);
    // Just over the half-second delay. It would not be enough if the count had still been waiting
    // for the plate to sink.
    world.RunFor(0.6f);
    EXPECT_EQ(fired, 1);
}

TEST_F(Plates, TheRobotComesWhenEveryPlateIsDownAndStaysCalled)
{
    SceneObject& robot = NewObject("Robot");
    auto& watcher = NewObject("Robot Plates").Add<SwitchCallRobo>();
    watcher.robo = robot;
    // Plates are 2 wide and 5 apart, so a body half a unit wide can't press both.
    for (float x : {0.0f, 5.0f})
        watcher.Switches.emplace_back(&AddPlate(SwitchKeyType::Other, {x, 0, 0}));
    world.RunFrames(2);
    EXPECT_FALSE(robot.IsActiveSelf()) << "not called yet";
    AddBody({0, 0, 0});
    world.RunFor(3);
    EXPECT_FALSE(watcher.FinishedTimeline) << "one plate is still up";
    AddBody({5, 0, 0});
    world.RunFor(3);
    EXPECT_TRUE(watcher.FinishedTimeline);
    // The call is also written to the save store, which lets it outlast the scene.
    EXPECT_TRUE(SaveStore().Load(SaveKeyUtility::Robo, false));
}

class Keys : public testing::Test {
protected:
    // May be called more than once in a test: it makes fresh objects each time, with the locked
    // room showing and the open one hidden, so any other state comes from the manager.
    KeyManager& AddKeyManager()
    {
        auto& keys = NewObject("KeyManager").Add<KeyManager>();
        keys.More3 = NewObject("More");
        keys.Less3 = NewObject("Less");
        SceneObject& locked = NewObject("Locked");
        keys.ShowingDictionary[ZoneType::ShowingBoots] = {locked, NewObject("Open")};
        keys.ShowingDictionary[ZoneType::ShowingBoots].UnlockedObject->SetActive(false);
        return keys;
    }

    static int Saved() { return SaveStore().Load(SaveKeyUtility::KeyCount, 0); }

    TestWorld world;
};

TEST_F(Keys, TheCountStaysBetweenNoneAndTheCap)
{
    struct Case {
        int saved;
        int change;
        int after;
    };
    // The limits apply to the change: 2 - 3 ends at 0 and 98 + 5 at 99. A saved count already
    // above the cap is left alone, so 150 + 1 stays 150 and is not cut to 99.
    for (const Case& c : {Case{2, -3, 0}, Case{4, 1, 5}, Case{98, 5, 99}, Case{99, 1, 99}, Case{150, 1, 150}}) {
        SaveStore().Save(SaveKeyUtility::KeyCount, c.saved);
        KeyManager::GetKey(c.change);
        EXPECT_EQ(Saved(), c.after) << c.saved << " + " << c.change;
    }
}

TEST_F(Keys, ThreeKeysOpenARoomForGood)
{
    SaveStore().Save(SaveKeyUtility::KeyCount, 2);
    KeyManager& keys = AddKeyManager();
    world.RunFrames();
    keys.PanelOpen(ZoneType::ShowingBoots);
    EXPECT_FALSE(keys.More3->IsActiveSelf()) << "two keys are too few";
    keys.PanelClose();

    // The panel was closed first and is opened again after the third key, so that it is judged
    // against the new count.
    KeyManager::GetKey(1);
    keys.PanelOpen(ZoneType::ShowingBoots);
    EXPECT_TRUE(keys.More3->IsActiveSelf());
    EXPECT_FALSE(keys.Less3->IsActiveSelf());
    // Acts on the room whose panel is open and spends three keys, taking the count from 3 to 0.
    keys.Unlock();
    EXPECT_EQ(Saved(), 0);
    EXPECT_FALSE(keys.ShowingDictionary[ZoneType::ShowingBoots].LockedObject->IsActiveSelf());

    // Destruction is deferred, so a frame must pass before the second manager is created. That one
    // shares only the save store with the first.
    keys.Object().DestroyLater();
    world.RunFrames();
    KeyManager& later = AddKeyManager();
    world.RunFrames();
    EXPECT_FALSE(later.ShowingDictionary[ZoneType::ShowingBoots].LockedObject->IsActiveSelf()) << "after a restart";
    EXPECT_TRUE(later.ShowingDictionary[ZoneType::ShowingBoots].UnlockedObject->IsActiveSelf());
}

} // namespace
} // namespace vorrel
