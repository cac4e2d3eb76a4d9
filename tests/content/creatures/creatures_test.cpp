/*
 * Builds creatures in a fresh TestWorld for each case, drives them through animator values, poses
 * or physics, and checks what comes out: skinned points, bone positions, clip events and ragdoll
 * bodies. The shared tests draw on one table that pairs a name, used in failure messages, with a
 * function that builds the creature on an object it is given. AddDeer fits the same function type,
 * so the deer joins some shared tests and also has its own for neck, strikes and footing. The
 * world is set up before the first object in each case.
 */
#include "content/creatures/bestiary.h"
#include "content/creatures/deer.h"
#include "engine/physics/collider.h"
#include "kits/puppet/build_puppet.h"
#include "support/skinned_points.h"
#include "support/test_world.h"

namespace vorrel {
namespace {

using Kind = std::pair<std::string, std::function<Creature(SceneObject&)>>;

// The order matters: PlantedFeetDoNotSlide picks entries by index, so a new kind belongs at the
// end.
const std::vector<Kind> bestiary{{"sheep", AddSheep},
                                 {"rabbit", AddRabbit},
                                 {"cow", AddBigCow},
                                 {"elephant", AddElephant},
                                 {"horse", AddHorse},
                                 {"zebra", AddZebra},
                                 {"monkey", AddBigMonkey},
                                 {"dunkleosteus", AddDunkleosteus},
                                 {"eel", AddEel},
                                 {"car", AddPandaCar},
                                 {"man", [](SceneObject& body) { return AddTownsman(body, -1); }},
                                 {"woman", [](SceneObject& body) { return AddTownswoman(body, 100); }}};

/// The mean speed over the ground of the feet that are down, while the body travels at `speed`.
float FootSlip(TestWorld& world, const Creature& creature, float restHeight, float speed)
{
    const auto feet = [&] {
        std::vector<Vec3> positions;
        for (const SceneObject* foot : creature.feet)
            positions.push_back(foot->Position());
        return positions;
    };
    // The body stays in place while the clip plays, so a planted foot should travel backwards at
    // `speed`. At 6 m/s a frame of 1/120 s should carry it -0.05 m; -0.05 / frame is -6, and
    // adding 6 leaves no slip.
    constexpr float frame = 1.0f / 120.0f;
    float slip = 0.0f;
    float samples = 0.0f;
    world.RunFrames();
    for (int i = 0; i < 180; ++i) {
        const std::vector<Vec3> before = feet();
        world.RunFrame(frame);
        const std::vector<Vec3> after = feet();
        for (std::size_t foot = 0; foot < after.size(); ++foot) {
            // A foot counts only if it is within 5 mm of its rest height at both ends of the
            // frame, which leaves out the frames of lifting and landing.
            if (std::max(before[foot].y, after[foot].y) < restHeight + 0.005f) {
                slip += std::abs((after[foot].z - before[foot].z) / frame + speed);
                ++samples;
            }
        }
    }
    // If no foot ever comes down this is 0 / 0, a NaN, and the caller's EXPECT_LT fails on it
    // rather than passing.
    return slip / samples;
}

TEST(Creatures, EachStandsOnTheGroundStrikesWhenToldAndFlinches)
{
    for (const auto& [name, add] : bestiary) {
        SCOPED_TRACE(name);
        TestWorld world;
        const Creature creature = add(NewObject(name));
        std::vector<std::string> events;
        creature.animator->clipEvent.Add([&](const AnimationEvent& event) { events.push_back(event.name); });
        world.RunFrames();
        const float lowest = std::ranges::min(SkinnedPoints(*creature.skin), {}, &Vec3::y).y;
        // The allowed sinking grows with the creature: one 1.5 m tall may reach 3 cm below the
        // ground. Only those with feet must also come down to within 2 cm of it, so a footless
        // kind may float.
        EXPECT_GT(lowest, -0.02f * creature.size.y);
        EXPECT_TRUE(creature.feet.empty() || lowest < 0.02f) << lowest;

        creature.animator->SetBool("isAttacking", true);
        // Four events make two whole strikes, which shows that the attack repeats while the flag
        // is held. Running out of time here ends the whole test, so the kinds after this one are
        // not tried.
        ASSERT_TRUE(world.RunUntil([&] { return events.size() >= 4; }));
        EXPECT_THAT(events, testing::ElementsAre("HitStart", "HitEnd", "HitStart", "HitEnd"));

        // The flag goes off before the trigger, so that the flinch can lead back to Move instead
        // of a new strike. The states are awaited in turn: Hit first, then Move.
        creature.animator->SetBool("isAttacking", false);
        creature.animator->SetTrigger("Hit");
        for (const char* state : {"Hit", "Move"})
            EXPECT_TRUE(world.RunUntil([&] { return creature.animator->CurrentState() == state; }, 1.0f)) << state;
    }
}

TEST(Creatures, EachIsModelledFinelyEnoughToReadAndNoFinerThanItsBudget)
{
    constexpr int fewest = 400; // Below this a creature is a bare solid with a face.
    constexpr int most = 1200;
    constexpr int deerBudget = 2500;
    std::vector<Kind> everyone = bestiary;
    // The additions go into a copy, as the other tests count on the bestiary as it stands.
    everyone.insert(everyone.end(), {{"deer", AddDeer},
                                     {"riding horse", AddRidingHorse},
                                     {"riding zebra", AddRidingZebra},
                                     {"raccoon", AddRaccoon},
                                     {"dragon", AddDragon}});
    for (const auto& [name, add] : everyone) {
        TestWorld world;
        const int triangles = add(NewObject(name)).skin->mesh->TriangleCount();
        // Multiplying first keeps the integer sum right: 2500 * 11 / 10 is 2750, while 11 / 10 on
        // its own would be 1.
        const int budget = name == "deer" ? deerBudget * 11 / 10 : most; // A round figure: a tenth over will do.
        EXPECT_GE(triangles, fewest) << name;
        EXPECT_LE(triangles, budget) << name;
    }
}

TEST(Creatures, EachRagdollFallsInAHeapAndHoldsTogether)
{
    for (const auto& [name, add] : bestiary) {
        TestWorld world;
        SceneObject& ground = NewObject("Ground");
        // Centred at -10 and 20 high, the box has its top at y = 0, where the creatures stand.
        ground.SetPosition({0, -10, 0});
        ground.SetLocalScale({60, 20, 60});
        ground.Add<BoxCollider>();
        const Creature creature = add(NewObject(name));
        if (creature.ragdoll.limbs.empty())
            continue;
        // Taken before the puppet goes limp, as the height that the fall is measured against.
        const float standing = creature.head->Position().y;
        Puppet& puppet = BuildPuppet(NewObject("Puppet"), *creature.model, creature.ragdoll, Layer::EnemyRagdoll);
        puppet.SetState(Puppet::State::Dead);
        // A sideways push, so that a well balanced body cannot pass or fail by staying upright.
        puppet.Pelvis().AddForce({2, 0, 0}, ForceMode::VelocityChange);
        world.RunFor(3.0f);
        // A head that stood at 1 m must end below 0.7 m, yet above 0, or the body has gone through
        // the ground. The last check catches a body that came apart: head and pelvis may not be
        // further apart than the diagonal of the creature's size.
        EXPECT_LT(creature.head->Position().y, 0.7f * standing) << name;
        EXPECT_GT(creature.head->Position().y, 0.0f) << name;
        EXPECT_LT(Distance(creature.head->Position(), creature.pelvis->Position()), Length(creature.size)) << name;
    }
}

TEST(Creatures, PlantedFeetDoNotSlide)
{
    // Besides the deer these are the sheep, rabbit, cow and man. Each needs at least one foot,
    // since the rest height is read from feet[0].
    for (const auto& [name, add] : {Kind{"deer", AddDeer}, bestiary[0], bestiary[1], bestiary[2], bestiary[10]}) {
        TestWorld world;
        const Creature creature = add(NewObject(name));
        const float restHeight = creature.feet[0]->Position().y;
        for (float speed : {1.3f, 6.0f, 10.0f}) {
            creature.animator->SetFloat("Speed", speed);
            // MoveSpeed takes the square of the speed, so 6 m/s is given as 36. Both values are
            // set so that one loop serves all these kinds.
            creature.animator->SetFloat("MoveSpeed", speed * speed);
            EXPECT_LT(FootSlip(world, creature, restHeight, speed), 0.12f * speed) << name << " at " << speed;
        }
    }
}

TEST(Creatures, TheDeersNeckStaysAnEvenTubeHoweverItsHeadIsTurned)
{
    // About 40 m from the origin, which stretches the neck so far that its long edges stand out
    // from the rest of the mesh.
    const Vec3 far{-20, 25, 24};
    for (const Quat& turn : {Quat(), Euler(0, 180, 0), Euler(90, 40, 170)}) {
        TestWorld world;
        const Deer deer = AddDeer(NewObject("Deer"));
        // With the animator off and the head cut loose from its parent, the pose set here is not
        // overwritten or carried along by the body.
        deer.animator->SetEnabled(false);
        deer.head->SetParent(nullptr);
        deer.head->SetPose(far, turn);
        world.RunFrames();

        const std::vector<Vec3> points = SkinnedPoints(*deer.skin);
        const std::vector<std::uint32_t>& indices = deer.skin->mesh->indices;
        const Vec3 along = Normalized(far - deer.neck->Position());
        std::vector<float> radii;
        // Three indices make a triangle, and its first edge is tested. If that edge is over 1 m
        // long it belongs to the stretched neck, and the distance of its middle from the line
        // between neck and head is the radius there.
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const Vec3& a = points[indices[i]];
            const Vec3& b = points[indices[i + 1]];
            if (Distance(a, b) > 1.0f)
                radii.push_back(Length(ProjectOnPlane((a + b) / 2.0f - far, along)));
        }
        // Each passes on an empty list, so the size is checked too. The radii must lie between
        // 0.08 and 0.12 m.
        EXPECT_THAT(radii,
                    testing::AllOf(testing::SizeIs(testing::Ge(8)), testing::Each(testing::FloatNear(0.1f, 0.02f))));
    }
}

TEST(Creatures, TheDeerStrikesThreeTimesASecondAtAnySpeed)
{
    for (float speed : {0.0f, 7.0f}) {
        TestWorld world;
        const Deer deer = AddDeer(NewObject("Deer"));
        std::vector<int> parts;
        deer.animator->clipEvent.Add([&](const AnimationEvent& event) {
            if (event.name == "HitStart")
                parts.push_back(event.number);
        });
        deer.animator->SetFloat("Speed", speed);
        // The deer's flag has a capital I, unlike the isAttacking of the bestiary.
        deer.animator->SetBool("IsAttacking", true);
        world.RunFor(1.2f);
        deer.animator->SetBool("IsAttacking", false);
        // The further second would reveal a strike that starts after the flag is cleared. Four
        // starts are expected in all, the fourth being the first of the round again.
        world.RunFor(1.0f);
        EXPECT_THAT(parts, testing::ElementsAre(12, 3, 16, 12)) << speed; // Hind feet, front feet, head.
    }
}

TEST(Creatures, TheDeerPutsItsFeetOnAKerb)
{
    TestWorld world;
    const Deer deer = AddDeer(NewObject("Deer"));
    auto& kerb = NewObject("Kerb").Add<BoxCollider>();
    // The box is 1 m on a side, so its top is at -0.35 + 0.5 = 0.15 and it spans x from 0 to 1. It
    // lies under one side of the deer, hence the expected difference of 0.15 between the two feet.
    kerb.Object().SetPosition({0.5f, -0.35f, 0.0f});
    world.RunFor(0.5f);
    EXPECT_NEAR(deer.feet[1]->Position().y - deer.feet[0]->Position().y, 0.15f, 0.01f);
}

} // namespace
} // namespace vorrel
