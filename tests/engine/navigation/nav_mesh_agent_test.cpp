/*
 * Sends agents across a square of ground and checks where they get to, and how soon, while
 * buildings, cars, steps, links and areas change the mesh. Walker places an agent and gives it a
 * destination before any frame has run, so the path and, at first, the mesh itself come later.
 * Time limits are part of the checks: at 8 units a second they tell a straight way from a detour.
 */
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_link.h"
#include "support/test_ground.h"
#include "support/test_world.h"

namespace vorrel {
namespace {

class Navigation : public testing::Test {
protected:
    Navigation() { AddWalkableGround(60.0f); }

    NavMeshAgent& Walker(const Vec3& from, const Vec3& to)
    {
        SceneObject& object = NewObject("Walker");
        object.SetPosition(from);
        auto& agent = object.Add<NavMeshAgent>();
        agent.speed = 8.0f;
        agent.SetDestination(to);
        return agent;
    }

    bool Reaches(const NavMeshAgent& agent, const Vec3& point, float seconds)
    {
        return world.RunUntil([&] { return Distance(agent.Object().Position(), point) < 0.5f; }, seconds);
    }

    TestWorld world;
};

TEST_F(Navigation, WalksRoundABuildingAndThroughItsPlaceOnceItHasFallen)
{
    SceneObject& building = AddBlock({0, 5, 0}, {30, 10, 10});
    NavMeshAgent& agent = Walker({0, 0, -10}, {0, 0, 10});
    // There is no path before the first frame, and an unknown distance reads as infinite, not as
    // zero, which would look like arrival.
    EXPECT_TRUE(std::isinf(agent.RemainingDistance()));
    world.RunFor(0.5f);
    // Round the corners it is at least 41 units, against 20 straight through; half a second of
    // walking takes off no more than about 4.
    EXPECT_GT(agent.RemainingDistance(), 35.0f);
    // The nearest wall is 5 away from the centre, so a search within 4 can find only mesh inside
    // the building.
    EXPECT_FALSE(NavMeshSurface::NearestPoint({}, 4.0f)) << "inside the building";
    EXPECT_TRUE(Reaches(agent, {0, 0, 10}, 7.0f));

    building.DestroyLater();
    world.RunFor(0.5f);
    agent.SetDestination({0, 0, -10});
    // 3.5 s allow 28 units, enough for the straight 20 but not for the old way round.
    EXPECT_TRUE(Reaches(agent, {0, 0, -10}, 3.5f));
}

TEST_F(Navigation, LeavesNoHoleWhereACarDrivesButGoesRoundOneThatHasParked)
{
    SceneObject& car = AddBlock({-25, 1, 0}, {4, 2, 2});
    world.RunFor(0.5f);
    // Back and forth over the middle, whose tile is looked at again while the car covers it.
    int holes = 0;
    for (int pass = 0; pass < 4; ++pass) {
        for (float x = -25; x <= 25; x += 0.25f) {
            // A quarter of a unit each frame is 15 units a second. Odd passes mirror X, so the car
            // turns back where it stopped and never jumps.
            car.SetPosition({pass % 2 == 0 ? x : -x, 1, 0});
            world.RunFor(1.0f / 60);
            holes += !NavMeshSurface::NearestPoint({}, 0.5f);
        }
    }
    EXPECT_EQ(holes, 0);

    car.SetPosition({20, 1, 0});
    // Gives the parked car time to count as an obstacle, which a moving one does not.
    world.RunFor(7.0f);
    EXPECT_FALSE(NavMeshSurface::NearestPoint({20, 0, 0}, 0.5f)) << "under the parked car";
}

TEST_F(Navigation, GoesAsNearAsItCanToAPlaceOffTheMesh)
{
    AddBlock({0, 20, 0}, {10, 40, 10});
    // The roof has no way up, so the agent makes for the mesh nearest to the goal, beside the wall
    // at x = 5 and a little clear of it.
    EXPECT_TRUE(Reaches(Walker({20, 0, 20}, {4, 40, 0}), {5.75f, 0, 0}, 6.0f)) << "below the roof";
    NavMeshAgent& bather = Walker({-20, 0, 20}, {-55, -3, 0});
    world.RunFor(5.0f);
    EXPECT_THAT(bather.Object().Position(), IsNear(Vec3(-29.3f, 0, 0), 1.0f)) << "at the shore";
}

TEST_F(Navigation, HaltsWhenStoppedOrNearAndIsNotShovedThroughWalls)
{
    AddBlock({0, 2, 12}, {20, 4, 1});
    NavMeshAgent& agent = Walker({}, {0, 0, 10});
    agent.stoppingDistance = 3.0f;
    agent.baseOffset = 0.5f;
    agent.isStopped = true;
    world.RunFor(1.0f);
    EXPECT_THAT(agent.Object().Position(), IsNear(Vec3(0, 0.5f, 0), 0.02f));

    agent.isStopped = false;
    world.RunFor(3.0f);
    // The goal at z = 10 less the stopping distance of 3 gives 7; the base offset lifts the object
    // by 0.5.
    EXPECT_THAT(agent.Object().Position(), IsNear(Vec3(0, 0.5f, 7), 0.4f));

    for (int frame = 0; frame < 30; ++frame) {
        // Thirty shoves of 0.3 add up to 9 units, enough to carry the agent from 7 past the wall,
        // whose near face is at 11.5. It has to be held in front of that.
        agent.Object().SetPosition(agent.Object().Position() + axis::forward * 0.3f);
        world.RunFrames();
    }
    EXPECT_NEAR(agent.Object().Position().z, 10.8f, 0.4f);
}

// The mesh runs on over a step lower than a walker's climb, and stands up to a cell above the ground: the walker must
// keep to the ground itself, on the level and on the step.
TEST_F(Navigation, StandsOnTheGroundOverLowStepsAndLevelStretches)
{
    constexpr float step = 0.25f;
    AddBlock({0, step / 2, 0}, {8, step, 4}, Layer::Ground);
    NavMeshAgent& agent = Walker({0, 0, -12}, {0, 0, 12});
    // Both start at values that fail the checks below, so a walk that never enters one of the
    // zones can't pass.
    float highestOffStep = -1.0f, lowestOnStep = 1.0f;
    const bool crossed = world.RunUntil(
        [&] {
            const Vec3 at = agent.Object().Position();
            // The step reaches to z = 2 on either side. Heights between 1 and 3.5 are left out, as
            // the agent is going up or down there.
            if (std::abs(at.z) > 3.5f)
                highestOffStep = std::max(highestOffStep, std::abs(at.y));
            else if (std::abs(at.z) < 1.0f)
                lowestOnStep = std::min(lowestOnStep, at.y);
            return at.z > 11.0f;
        },
        6.0f);
    EXPECT_TRUE(crossed);
    EXPECT_NEAR(highestOffStep, 0.0f, 0.02f) << "on the level";
    EXPECT_NEAR(lowestOnStep, step, 0.05f) << "on the step";
}

TEST_F(Navigation, OnlyPlansForABodyThatMovesItself)
{
    NavMeshAgent& agent = Walker({}, {10, 0, 0});
    agent.updatePosition = false;
    world.RunFor(0.5f);
    // Tells the agent where its body is said to be while the object stays at the origin. The
    // velocity must point along Z from there to the goal; from the origin it would point along X.
    agent.SetNextPosition({10, 0, -20});
    world.RunFrames(2);
    EXPECT_EQ(agent.Object().Position(), Vec3());
    EXPECT_THAT(agent.DesiredVelocity(), IsNear(Vec3(0, 0, 8), 1.0f));
}

TEST_F(Navigation, CrossesALinkToAnIslandAndTellsAreasApart)
{
    // The island's top is level with the ground, but it begins at x = 35 and the ground ends near
    // 30, so the link is the only way over.
    AddBlock({40, -0.5f, 0}, {10, 1, 10}, Layer::Ground);
    auto& link = NewObject("Leap").Add<NavMeshLink>();
    link.start = {28, 0, 0};
    link.end = {37, 0, 0};
    NewObject("Road").Add<NavAreaVolume>().size = {8, 2, 100};

    NavMeshAgent& agent = Walker({20, 0, 5}, {42, 0, 2});
    EXPECT_TRUE(world.RunUntil([&] { return agent.CurrentOffMeshLink() == &link; }));
    EXPECT_TRUE(Reaches(agent, {42, 0, 2}, 4.0f));
    // The road covers x from -4 to 4, so from x = 1 the nearest point that is plain walkable lies
    // at its edge.
    EXPECT_NEAR(NavMeshSurface::NearestPoint({1, 0, 0}, 5.0f, NavArea::Walkable).value().x, 4.0f, 0.4f);
}

TEST_F(Navigation, ANewcomerIsNotCarriedOnByTheLeapOfOneThatLeftInMidAir)
{
    AddBlock({40, -0.5f, 0}, {10, 1, 10}, Layer::Ground);
    auto& link = NewObject("Leap").Add<NavMeshLink>();
    link.start = {28, 0, 0};
    link.end = {37, 0, 0};
    NavMeshAgent& leaper = Walker({20, 0, 5}, {42, 0, 2});
    ASSERT_TRUE(world.RunUntil([&] { return leaper.CurrentOffMeshLink() == &link; }));
    // Goes in the middle of the crossing, so that the leap is never finished.
    leaper.Object().DestroyLater();
    world.RunFrames();

    const Vec3 home{5, 0, -10};
    SceneObject& newcomer = NewObject("Newcomer");
    newcomer.SetPosition(home);
    // Has no destination, so any distance from home must come from something the leaper left
    // behind.
    newcomer.Add<NavMeshAgent>();
    world.RunFor(2.0f);
    EXPECT_LT(Distance(Horizontal(newcomer.Position()), Horizontal(home)), 0.5f);
}

} // namespace
} // namespace vorrel
