/*
 * Drives a cow through patrols, feeding, zone actions, swimming, flying, leaping and a rider's
 * takeover. Field builds the cow and a wide ground, and each test links way points through
 * NextPoint, sets the first as target and runs the world until the cow gets there or a time limit
 * passes. Control is shared: the agent plans on land, while the legs report gait, tag and whether
 * the cow swims or flies. Several tests therefore check that the agent is off during a special
 * move or back on after it.
 */
#include "game/world/npc/npc_ai_control.h"

#include "engine/navigation/nav_mesh_link.h"
#include "game/world/npc/action_zone.h"
#include "kits/locomotion/water_volume.h"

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
        // The body may move along all axes but turn only about the vertical, so contacts cannot
        // tip it over.
        body.SetFreeAxes(Vec3(1.0f), axis::up);
        auto& trunk = root.Add<CapsuleCollider>();
        // Lying along z at a height of 1 m with a radius of 0.4, the trunk clears the ground by
        // 0.6 m. It does not carry the cow, but it does strike obstacles taller than that.
        trunk.along = CapsuleCollider::Axis::Z;
        trunk.centre = {0, 1.0f, 0};
        trunk.radius = 0.4f;
        trunk.height = 2.0f;
        trunk.material.friction = 0.0f;
        root.Add<AnimalLocomotion>();
        root.Add<NavMeshAgent>();
        cow = &root.Add<NPCAIControl>();
        // The callback holds this Field's address, so a Field must stay where it was built; the
        // tests keep it as a local.
        cow->OnDebug.Add([this](const std::string& line) { lines.push_back(line); });
    }

    // The marker has no successor yet. Each test fills in NextPoint, and a point that names itself
    // makes the cow's route end there.
    static WayPoint& Point(const Vec3& at, float waitTime = 0.0f)
    {
        SceneObject& point = NewObject("Point");
        point.SetPosition(at);
        auto& marker = point.Add<WayPoint>();
        marker.waitTime = waitTime;
        return marker;
    }

    // Height is left out, so a cow under an air point would count as being there. Tests that care
    // about height check y or take the full distance.
    float Gap(const Vec3& to) const { return Distance(Horizontal(cow->Object().Position()), Horizontal(to)); }

    AnimalLocomotion& Legs() const { return *cow->Object().Get<AnimalLocomotion>(); }

    bool Logged(std::string_view text) const
    {
        return std::ranges::any_of(lines,
                                   [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
};

TEST(NPCAIControl, ChoosesItsGaitByTheDistanceLeft)
{
    for (auto [distance, gear] : {std::pair{4.5f, 1}, {7.0f, 2}, {11.0f, 3}}) {
        Field field;
        WayPoint& goal = Field::Point({0, 0, distance});
        goal.NextPoint = {goal};
        field.cow->target = goal.Object();
        // Short enough that the cow has covered little ground, so the gear still belongs to the
        // starting distance.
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
    // Coming within 1.5 m is not yet arrival; the two seconds are timed from the moment the cow
    // reports waiting.
    ASSERT_TRUE(field.world.RunUntil([&] { return field.cow->IsWaiting(); }, 3.0f));
    // Half a second less than the point's wait, so the cow must still be there.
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
    // The patrol leads away from both foods, so going to the grass can only come from the look
    // around.
    WayPoint& far = Field::Point({0, 0, -40});
    far.NextPoint = {far};
    field.cow->target = far.Object();
    Feed& grass = Town::Food(NPCType::Cow, {15, 0, 0});
    // Much nearer than the grass, at 3 m against 15, so a search that ignored the kind would
    // choose it.
    Town::Food(NPCType::Rabbit, {3, 0, 0});
    // Half a second beyond one interval leaves time for a look to happen and take effect.
    field.world.RunFor(NPCAIControl::CheckInterval + 0.5f);
    EXPECT_EQ(field.cow->TargetFeed(), &grass) << "the rabbit's carrot is not for a cow";
    EXPECT_TRUE(field.world.RunUntil([&] { return field.Gap(grass.Object().Position()) < 2.0f; }, 15.0f));
}

TEST(NPCAIControl, StopsForTheActionOfAZoneAndGoesOnWhenItEndsOrOnceItHasWaitedToLeave)
{
    // A zone's own action lasts as long as the legs play it; one left by walking out lasts the zone's wait.
    for (auto [moveToExit, zoneWait] : {std::pair{false, 0.0f}, {true, 6.0f}}) {
        Field field;
        // How long the legs play an action. It decides the first case; in the second the zone's
        // six seconds do.
        field.Legs().actionSeconds = 2.0f;
        WayPoint& trough = Field::Point({0, 0, 10});
        auto& zone = trough.Object().Add<ActionZone>();
        zone.moveToExit = moveToExit;
        zone.waitTime = zoneWait;
        WayPoint& gate = Field::Point({0, 0, -10});
        trough.NextPoint = {gate};
        gate.NextPoint = {trough};
        field.cow->target = trough.Object();
        // Collects both events in one string, so a repeated, missing or misplaced event shows up
        // in a single comparison.
        std::string story;
        field.cow->OnActionStart.Add([&] { story += "start "; });
        field.cow->OnActionEnd.Add([&] { story += "end"; });
        ASSERT_TRUE(field.world.RunUntil([&] { return field.cow->IsDoingAnAction(); }, 15.0f)) << moveToExit;
        EXPECT_LT(field.Gap({0, 0, 10}), 1.5f);
        EXPECT_TRUE(field.cow->IsWaiting()) << "the agent is not fed while it acts";
        EXPECT_EQ(field.Legs().CurrentTag(), AnimalLocomotion::Tag::Action);
        EXPECT_TRUE(field.Logged("Disable Agent. Character is doing an Action"));
        // Six seconds for the zone left by walking out, two for the other. The cow is checked half
        // a second before that time and again half a second after it.
        const float held = moveToExit ? zoneWait : 2.0f;
        field.world.RunFor(held - 0.5f);
        EXPECT_LT(field.Gap({0, 0, 10}), 1.5f) << "it stands there throughout";
        EXPECT_EQ(story, "start ");
        field.world.RunFor(1.0f);
        EXPECT_EQ(story, "start end");
        // The message about finishing belongs to the walking-out case alone, so its absence is
        // checked in the other.
        EXPECT_EQ(field.Logged("seconds to finish a 'Move to Exit' Action"), moveToExit);
        EXPECT_TRUE(field.world.RunUntil([&] { return field.Gap({0, 0, -10}) < 1.5f; }, 15.0f)) << "then goes on";
    }
}

TEST(NPCAIControl, SwimsAPoolThatLiesAcrossItsWayAndWalksOnOnTheFarSide)
{
    Field field;
    field.Legs().canSwim = true;
    auto& pool = NewObject("Pool").Add<WaterVolume>();
    pool.Object().SetPosition({0, 0.1f, 0});
    // The pool covers z from -6 to 6 on the straight line from -14 to 14, so the cow meets it
    // midway.
    pool.radius = 6.0f;
    WayPoint& far = Field::Point({0, 0, 14});
    far.NextPoint = {far};
    field.cow->Object().SetPosition({0, 0, -14});
    field.cow->target = far.Object();
    ASSERT_TRUE(field.world.RunUntil([&] { return field.Legs().IsSwimming(); }, 15.0f));
    field.world.RunFor(1.0f);
    // The floating height is measured down from the pool's own height of 0.1.
    EXPECT_NEAR(field.cow->Object().Position().y, 0.1f - field.Legs().swimDepth, 0.1f) << "it floats that deep";
    EXPECT_FALSE(field.cow->AgentActive()) << "it steers itself in the water";
    ASSERT_TRUE(field.world.RunUntil([&] { return field.Gap({0, 0, 14}) < 1.0f; }, 25.0f));
    EXPECT_TRUE(field.cow->AgentActive()) << "its agent takes over again on land";
    EXPECT_NEAR(field.cow->Object().Position().y, 0.0f, 0.1f);
}

TEST(NPCAIControl, OneThatCanFlyFliesALinkForFlightUpOntoARoofAndToAPointInTheAir)
{
    Field field;
    field.Legs().canFly = true;
    // Centred at height 2 and 4 m tall, the block has its top at 4, the height of the link's end
    // and of the roof point.
    AddBlock({0, 2, 20}, {10, 4, 10}, Layer::Ground);
    auto& link = NewObject("Flight").Add<NavMeshLink>();
    // The tag is what marks this link for flight.
    link.Object().tag = std::string(NPCAIControl::flyTag);
    link.start = {0, 0, 8};
    link.end = {0, 4, 18};
    WayPoint& roof = Field::Point({2, 4, 21});
    WayPoint& sky = Field::Point({-10, 12, 0});
    // Without this mark a point counts as lying on the ground, as the meadow does at the end of
    // the round.
    sky.isAirPoint = true;
    WayPoint& meadow = Field::Point({-10, 0, -10});
    roof.NextPoint = {sky};
    sky.NextPoint = {meadow};
    meadow.NextPoint = {roof};
    field.cow->target = roof.Object();
    ASSERT_TRUE(field.world.RunUntil([&] { return field.cow->IsFlyingOffMesh(); }, 15.0f));
    EXPECT_TRUE(field.Logged("Character: Fly OffMesh"));
    ASSERT_TRUE(field.world.RunUntil([&] { return field.Gap({2, 4, 21}) < 1.0f; }, 20.0f)) << "across and on";
    // Gap ignores height, so this line is what shows the cow on top of the block and not beside
    // it.
    EXPECT_NEAR(field.cow->Object().Position().y, 4.0f, 0.2f) << "on the roof";
    ASSERT_TRUE(field.world.RunUntil([&] { return field.Legs().IsFlying(); }, 5.0f)) << "off to the air point";
    ASSERT_TRUE(field.world.RunUntil(
        [&] {
            return Distance(field.cow->Object().Position(), {-10, 12, 0}) < 1.0f;
        },
        20.0f));
    // Being near is not enough: the cow must also have stopped flying and have its feet on the
    // ground.
    EXPECT_TRUE(field.world.RunUntil(
        [&] {
            return !field.Legs().IsFlying() && field.Legs().IsGrounded() && field.Gap({-10, 0, -10}) < 1.0f;
        },
        20.0f))
        << "it lands for a point on the ground";
}

TEST(NPCAIControl, LeapsALinkMadeForLeapingOverAWallInItsWay)
{
    Field field;
    // The wall's top is at 0.8 m, above the trunk's underside at 0.6, so the cow cannot simply
    // walk through. At 40 m wide it also makes going around a long detour.
    AddBlock({0, 0.4f, 0}, {40, 0.8f, 0.3f});
    auto& link = NewObject("Leap").Add<NavMeshLink>();
    // Here the area, not a tag, tells the link apart from one for flight.
    link.area = 2;
    link.start = {0, 0, -3};
    link.end = {0, 0, 3};
    WayPoint& beyond = Field::Point({0, 0, 10});
    beyond.NextPoint = {beyond};
    field.cow->Object().SetPosition({0, 0, -10});
    field.cow->target = beyond.Object();
    ASSERT_TRUE(field.world.RunUntil([&] { return field.Legs().CurrentTag() == AnimalLocomotion::Tag::Jump; }, 15.0f));
    EXPECT_TRUE(field.Logged("Character jumps across a link"));
    EXPECT_TRUE(field.world.RunUntil([&] { return field.Gap({0, 0, 10}) < 1.0f; }, 10.0f)) << "over the wall and on";
    EXPECT_TRUE(field.cow->AgentActive()) << "its agent takes over again where it lands";
}

TEST(NPCAIControl, ARiderTakingOverBringsAFlyerDownAndItsRoundGoesOnAfterwards)
{
    Field field;
    field.Legs().canFly = true;
    WayPoint& sky = Field::Point({0, 10, 20});
    sky.isAirPoint = true;
    WayPoint& meadow = Field::Point({-10, 0, -10});
    sky.NextPoint = {meadow};
    meadow.NextPoint = {sky};
    field.cow->target = meadow.Object();
    // Waits until the cow is well off the ground, so that the drop afterwards is a real one.
    ASSERT_TRUE(field.world.RunUntil([&] { return field.Legs().IsFlying() && field.cow->Object().Position().y > 3.0f; },
                                     30.0f));
    field.cow->SetEnabled(false);
    // Read with no frame in between: disabling itself must end the flight. Coming down then takes
    // further frames.
    EXPECT_FALSE(field.Legs().IsFlying()) << "a rider is not left hanging in the air";
    ASSERT_TRUE(field.world.RunUntil([&] { return field.Legs().IsGrounded(); }, 5.0f));
    field.world.RunFor(1.0f);
    // The target is not set again, so reaching the air point shows that the destination outlived
    // the pause.
    field.cow->SetEnabled(true);
    EXPECT_TRUE(field.world.RunUntil(
        [&] {
            return Distance(field.cow->Object().Position(), {0, 10, 20}) < 1.0f;
        },
        20.0f))
        << "it flies on to the point it was making for";
}

} // namespace
} // namespace vorrel
