/*
 * Checks how a character walks a round of linked way points, along with the parts that support it.
 * Round builds a walker on open ground between two points that name each other as next, so the
 * walk has no end. The smaller tests cover the angle helpers, the choice of the next way point,
 * and a look-at component that finds nothing to look at.
 */
#include "game/world/npc/agent_ai_controller.h"

#include "game/core/update_manager.h"
#include "game/world/npc/agent_des_check.h"
#include "game/world/npc/look_at_deer.h"
#include "game/world/npc/way_point.h"
#include "support/test_ground.h"
#include "support/test_world.h"

namespace vorrel {
namespace {

struct Round {
    TestWorld world;
    AgentAIController* walker = nullptr;
    WayPoint* a = nullptr;
    WayPoint* b = nullptr;

    Round()
    {
        NewObject("Ticks").Add<UpdateManager>();
        AddWalkableGround(80.0f);
        a = &Point("A", {12, 0, 0});
        b = &Point("B", {-12, 0, 0});
        a->NextPoint = {*b};
        b->NextPoint = {*a};
        SceneObject& body = NewObject("Walker");
        body.Add<NavMeshAgent>();
        SceneObject& heading = body.AddChild("Heading");
        // The agent is added to the body before this child, because it is fetched and dereferenced
        // here without a check.
        heading.Add<AgentDesCheck>().agent = *body.Get<NavMeshAgent>();
        walker = &body.Add<AgentAIController>();
        walker->moveSpeed = 1.5f;
        walker->target = a->Object();
    }

    static WayPoint& Point(const std::string& name, const Vec3& at)
    {
        SceneObject& point = NewObject(name);
        point.SetPosition(at);
        return point.Add<WayPoint>();
    }

    // Height is left out, so a walker whose origin sits above or below the point can still reach
    // it.
    float Gap(const WayPoint& point) const
    {
        return Distance(Horizontal(walker->Object().Position()), Horizontal(point.Object().Position()));
    }
};

TEST(AgentAIController, WalksARoundOfTwoPointsBackAndForthWithoutStopping)
{
    Round round;
    round.world.RunFor(0.5f);
    int visits = 0;
    const WayPoint* last = nullptr;
    int standing = 0; ///< Frames in a row.
    int longestStand = 0;
    // At 60 frames a second this is one minute. At 1.5 m/s the first 12 m take 8 s and each
    // further 24 m take 16 s, so visits fall near 8, 24, 40 and 56 s.
    for (int frame = 0; frame < 60 * 60; ++frame) {
        round.world.RunFrames(1);
        for (const WayPoint* point : {round.a, round.b}) {
            // Comparing with the last point counts a visit once, however many frames the walker
            // spends within a metre.
            if (round.Gap(*point) < 1.0f && point != last) {
                last = point;
                ++visits;
            }
        }
        const bool stands = round.walker->Object().Get<LocomotionDriver>()->Speed() < 0.05f;
        // Standing still before the first visit is not counted, so a slow start cannot fail the
        // test.
        standing = stands && visits > 0 ? standing + 1 : 0;
        longestStand = std::max(longestStand, standing);
    }
    EXPECT_GE(visits, 4) << "it walks the 24 m between them again and again";
    EXPECT_LT(longestStand, 20) << "it turns about and goes on at once from each point";
}

TEST(AgentAIController, DrivesItsHeadingAsASignedDirection)
{
    // Results run from -180 up to but not including 180: 270 - 360 = -90, and 180 itself becomes
    // -180.
    for (auto [yaw, signed_] : {std::pair{270.0f, -90.0f}, {180.0f, -180.0f}, {90.0f, 90.0f}, {-30.0f, -30.0f}})
        EXPECT_FLOAT_EQ(AgentAIController::SignedYaw(yaw), signed_) << yaw;
    EXPECT_FLOAT_EQ(AgentAIController::GetAim({0, 0}, {0, 2}), 90.0f);
}

TEST(WayPoint, NeverTurnsBackWhileThereIsAnotherWay)
{
    TestWorld world;
    WayPoint& previous = Round::Point("P", {});
    WayPoint& other = Round::Point("X", {});
    WayPoint& fork = Round::Point("Fork", {});
    fork.NextPoint = {previous, other};
    // Repeating the pick rules out luck: an even draw between two points would pass twenty times
    // about once in a million.
    for (int pick = 0; pick < 20; ++pick)
        EXPECT_EQ(fork.GetNext(&previous), &other);
    fork.NextPoint = {previous};
    EXPECT_EQ(fork.GetNext(&previous), &previous) << "a dead end leads back";
    fork.NextPoint.clear();
    EXPECT_EQ(fork.GetNext(&previous), nullptr);
}

TEST(LookAtDeer, SwitchesItselfOffWithoutADeer)
{
    TestWorld world;
    NewObject("Ticks").Add<UpdateManager>();
    auto& look = NewObject("Head").Add<LookAtDeer>();
    world.RunFrames(2);
    EXPECT_FALSE(look.IsEnabled());
}

} // namespace
} // namespace vorrel
