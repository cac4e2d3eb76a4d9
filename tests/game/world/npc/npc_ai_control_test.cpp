#include "game/world/npc/npc_ai_control.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/world/npc/way_point.h"
#include "npc_fixture.h"
#include "support/test_ground.h"

namespace vorrel {
namespace {

/// A cow on its own legs, with an agent that only plans, on a wide field.
struct Field : Town {
    NPCAIControl* cow = nullptr;
    std::vector<std::string> lines;

    Field()
    {
        AddWalkableGround(120.0f);
        NPCRoot& npc = Town::Character(NPCType::Cow, {0, 0, 0});
        SceneObject& root = npc.Object();
        auto& body = root.Add<Rigidbody>();
        body.SetMass(300.0f);
        body.SetFreeAxes(Vec3(1.0f), axis::up);
        auto& trunk = root.Add<CapsuleCollider>();
        trunk.along = CapsuleCollider::Axis::Z;
        trunk.centre = {0, 1.0f, 0};
        trunk.radius = 0.4f;
        trunk.height = 2.0f;
        trunk.material.friction = 0.0f;
        root.Add<AnimalLocomotion>();
        root.Add<NavMeshAgent>();
        cow = &root.Add<NPCAIControl>();
        cow->OnDebug.Add([this](const std::string& line) { lines.push_back(line); });
    }

    static WayPoint& Point(const Vec3& at, float waitTime = 0.0f)
    {
        SceneObject& point = NewObject("Point");
        point.SetPosition(at);
        auto& marker = point.Add<WayPoint>();
        marker.waitTime = waitTime;
        return marker;
    }

    float Gap(const Vec3& to) const { return Distance(Horizontal(cow->Object().Position()), Horizontal(to)); }
};

TEST(NPCAIControl, ChoosesItsGaitByTheDistanceLeft)
{
    for (auto [distance, gear] : {std::pair{4.5f, 1}, {7.0f, 2}, {11.0f, 3}}) {
        Field field;
        WayPoint& goal = Field::Point({0, 0, distance});
        goal.NextPoint = {goal};
        field.cow->target = goal.Object();
        field.world.RunFor(0.2f);
        EXPECT_EQ(field.cow->Gear(), gear) << distance << " m";
    }
}

TEST(NPCAIControl, PatrolsARoundStandingAtEachPointAsLongAsItSays)
{
    Field field;
    WayPoint& far = Field::Point({0, 0, 30}, 2.0f);
    WayPoint& near = Field::Point({0, 0, 4}, 0.0f);
    far.NextPoint = {near};
    near.NextPoint = {far};
    field.cow->target = far.Object();
    field.world.RunFor(1.0f);
    EXPECT_EQ(field.cow->Gear(), 3) << "30 m off it runs";
    ASSERT_TRUE(field.world.RunUntil([&] { return field.Gap({0, 0, 30}) < 1.5f; }, 20.0f));
    ASSERT_TRUE(field.world.RunUntil([&] { return field.cow->IsWaiting(); }, 3.0f));
    field.world.RunFor(1.5f);
    EXPECT_LT(field.Gap({0, 0, 30}), 1.5f) << "it stands for the point's two seconds";
    ASSERT_TRUE(field.world.RunUntil([&] { return field.Gap({0, 0, 4}) < 1.5f; }, 20.0f)) << "then goes on";
    EXPECT_TRUE(field.world.RunUntil([&] { return field.Gap({0, 0, 30}) < 1.5f; }, 20.0f)) << "round and round";
    EXPECT_TRUE(std::ranges::any_of(field.lines, [](const std::string& line) {
        return line.find("is waiting 2.00 seconds") != std::string::npos;
    })) << "debug lines reach the event with debug off";
}

TEST(NPCAIControl, TurnsToFoodOfItsKindWithinReachAtTheNextLook)
{
    Field field;
    WayPoint& far = Field::Point({0, 0, -40});
    far.NextPoint = {far};
    field.cow->target = far.Object();
    Feed& grass = Town::Food(NPCType::Cow, {15, 0, 0});
    Town::Food(NPCType::Rabbit, {3, 0, 0});
    field.world.RunFor(NPCAIControl::CheckInterval + 0.5f);
    EXPECT_EQ(field.cow->TargetFeed(), &grass) << "the rabbit's carrot is not for a cow";
    EXPECT_TRUE(field.world.RunUntil([&] { return field.Gap(grass.Object().Position()) < 2.0f; }, 15.0f));
}

} // namespace
} // namespace vorrel
