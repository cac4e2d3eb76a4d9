/*
 * Drives cars along short node paths in a stepped world and checks where they are, which way they
 * face and how many frames they take. CarThrough builds a follower at the origin with each node at
 * speed 10, so expected places follow from time times ten. Node settings are changed after that
 * and before the world runs. FramesUntilNear then serves both as a wait and as a stopwatch.
 */
#include "game/vehicles/traffic/car_path.h"

#include "engine/base/log.h"
#include "game/vehicles/traffic/car_path_backup.h"
#include "support/test_world.h"

namespace vorrel {
namespace {

constexpr float speed = 10.0f;

template <class Follower = CarPath>
Follower& CarThrough(std::initializer_list<Vec3> nodes)
{
    auto& path = NewObject("Car").Add<Follower>();
    for (const Vec3& position : nodes)
        path.AddNode(position).Speed = speed;
    return path;
}

void MakeSmoothStop(NodeScript& node)
{
    node.StopPoint = true;
    node.SmoothStopping = true;
}

int FramesUntilNear(TestWorld& world, const Component& car, const Vec3& point)
{
    // The counter rises inside the condition, so it counts checks. The comparison with 0 holds
    // each time and is there to join the count to the distance test. A car that stays away for 60
    // s fails the test, but the count is still returned.
    int frames = 0;
    const auto isNear = [&] { return ++frames > 0 && Distance(car.Object().Position(), point) < 0.6f; };
    EXPECT_TRUE(world.RunUntil(isNear, 60.0f));
    return frames;
}

TEST(CarPath, CutsACurveNodesCornerAndFacesItsWay)
{
    TestWorld world;
    auto& car = CarThrough({{0, 0, 0}, {0, 0, 20}, {20, 0, 20}});
    car.Repeat = false;
    NodeScript& corner = *car.Nodes[1];
    corner.CurvePoint = true;
    corner.EntryDistance = corner.ExitDistance = 8.0f;
    car.ClosePath();

    // Both straight legs pass 2 units from this point, so a car that kept to them would not come
    // within 0.6. Half way round, the heading lies between 0 and 90 degrees.
    FramesUntilNear(world, car, {2, 0, 18});
    EXPECT_NEAR(Heading(car.Object().Forward()), 45.0f, 12.0f);
    world.RunFor(5.0f);
    EXPECT_THAT(car.Object().Position(), IsNear(Vec3(20, 0, 20), 0.4f));
    EXPECT_TRUE(car.IsRunning());
}

TEST(CarPath, SlowsForAStopAndLapsAsFastTheTenthTimeAsTheSecond)
{
    TestWorld world;
    auto& car = CarThrough({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}, {10, 0, 20}, {10, 0, 0}, {0, 0, 0}});
    MakeSmoothStop(*car.Nodes[0]);
    MakeSmoothStop(*car.Nodes[2]);
    car.Nodes[3]->CurvePoint = true;
    car.ClosePath();

    FramesUntilNear(world, car, {0, 0, 10});
    EXPECT_GT(FramesUntilNear(world, car, {0, 0, 20}), 150) << "a second's way at full speed";
    const auto lap = [&] { return FramesUntilNear(world, car, {10, 0, 0}) + FramesUntilNear(world, car, {0, 0, 20}); };
    const int second = lap();
    // The drive to the stop was the first lap and `second` the next; these seven make nine, so the
    // lap measured below is the tenth.
    for (int between = 0; between < 7; ++between)
        lap();
    EXPECT_NEAR(lap(), second, 2);
}

TEST(CarPath, StaysStoppedOnceStoppedOrHidden)
{
    for (const bool hides : {false, true}) {
        TestWorld world;
        auto& car = CarThrough({{0, 0, 5}, {0, 0, 0}});
        world.RunFor(1.2f);
        hides ? car.Object().SetActive(false) : car.Stop();
        // Activating the object again must not restart the path, whichever way it was halted.
        car.Object().SetActive(true);
        const Vec3 stoppedAt = car.Object().Position();
        world.RunFor(0.3f);
        EXPECT_FALSE(car.IsRunning());
        EXPECT_EQ(car.Object().Position(), stoppedAt);
    }
}

TEST(CarPath, SurvivesPathsThatLeadNowhere)
{
    TestWorld world;
    LogCapture log;
    CarThrough({{0, 0, 5}});
    CarThrough({{0, 0, 0}, {0, 0, 0}});
    auto& robbed = CarThrough({{0, 0, 5}, {0, 0, 0}});
    world.RunFrames(2);
    // The two frames before this let the car set off, so its nodes vanish under way. That must
    // empty its list without logging the message a second time.
    robbed.NodeParent->DestroyLater();
    world.RunFrames(5);
    EXPECT_EQ(log.Count("Too few nodes to follow"), 1);
    EXPECT_TRUE(robbed.Nodes.empty());
}

TEST(CarPath, DrivesBackwardsWhenReversed)
{
    TestWorld world;
    auto& car = CarThrough({{10, 0, 0}, {0, 0, 10}});
    car.ReverseDirections = true;
    // Half a second at speed 10 is 5 units. Taking the last node first leads along z; in the given
    // order the car would be on the x axis.
    world.RunFor(0.5f);
    EXPECT_THAT(car.Object().Position(), IsNear(Vec3(0, 0, 5), 0.4f));
}

TEST(CarPathBackup, WaitsAtItsStopAndGoesOnFromWhereItWasPushed)
{
    TestWorld world;
    auto& boat = CarThrough<CarPathBackup>({{0, 0, 5}, {0, 0, 40}});
    boat.Nodes[0]->StopPoint = true;
    boat.Nodes[0]->StopTime = 2.0f;
    // The boat needs 0.5 s to reach its stop and waits 2 s, so at 2.3 s it has not yet left.
    world.RunFor(2.3f);
    EXPECT_THAT(boat.Object().Position(), IsNear(Vec3(0, 0, 5), 0.4f));

    world.RunFor(0.5f);
    // Pushed to x = 20 while bound for {0, 0, 40}, it covers 10 units in the next second and faces
    // along negative x.
    boat.Object().SetPosition({20, 0, 40});
    world.RunFor(1.0f);
    EXPECT_THAT(boat.Object().Position(), IsNear(Vec3(10, 0, 40), 0.4f));
    EXPECT_NEAR(Heading(boat.Object().Forward()), -90.0f, 1.0f);
}

} // namespace
} // namespace vorrel
