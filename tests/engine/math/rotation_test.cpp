/*
 * Pins down the conventions of the rotation functions: handedness, the order of turns, the range
 * of angles read back, and the answers for directions that leave the result open. It also covers
 * the integer range of the random source.
 */
#include "engine/math/rotation.h"

#include "engine/math/random_source.h"
#include "support/test_world.h"

namespace vorrel {
namespace {

TEST(Rotation, IsLeftHandedAndTurnsAboutZThenXThenY)
{
    struct Case {
        Vec3 angles;
        Vec3 from;
        Vec3 to;
    };
    for (const auto& [angles, from, to] : {
             Case{{0, 90, 0}, axis::forward, axis::right},
             Case{{90, 0, 0}, axis::forward, axis::down},
             Case{{0, 0, 90}, axis::right, axis::up},
             Case{{90, 0, 90}, axis::right, axis::forward},
             Case{{90, 90, 0}, axis::up, axis::right},
         }) {
        EXPECT_THAT(Euler(angles) * from, IsNear(to, 1e-5f)) << testing::PrintToString(angles);
    }
    EXPECT_EQ(Cross(axis::right, axis::up), axis::forward);
    EXPECT_NEAR(SignedAngle(axis::forward, axis::right, axis::up), 90.0f, 1e-3f);
}

TEST(Rotation, EulerAnglesReadBackInOneTurn)
{
    // Angles read back lie within one turn from zero, so -30 becomes 330 and -90 becomes 270.
    EXPECT_THAT(ToEuler(Euler(-30, -90, 10)), IsNear(Vec3(330, 270, 10), 1e-2f));
    EXPECT_THAT(ToEuler(Euler(0, 45, 0)), IsNear(Vec3(0, 45, 0), 1e-2f));

    RandomSource random(3);
    // At a pitch of 90 or -90 the turns about Y and Z share an axis, and many triples describe one
    // rotation. That is why rotations are compared below, not their angles.
    std::vector<Quat> rotations{Euler(90, 30, 20), Euler(-90, 30, 20), Euler(180, 0, 0)};
    for (int i = 0; i < 200; ++i)
        rotations.push_back(random.Rotation());
    for (const Quat& rotation : rotations)
        EXPECT_LT(Angle(Euler(ToEuler(rotation)), rotation), 0.05f);
}

TEST(Rotation, AimingCopesWithDegenerateDirections)
{
    for (const Vec3& direction : {axis::up, axis::down, axis::back, Normalized(Vec3(1, 2, 3))}) {
        EXPECT_THAT(LookRotation(direction) * axis::forward, IsNear(direction, 1e-4f));
        // Exact opposites have no single axis to turn about, so one has to be chosen; up and down
        // do the same to LookRotation.
        EXPECT_THAT(FromToRotation(-direction, direction) * -direction, IsNear(direction, 1e-4f));
    }
    EXPECT_EQ(LookRotation({}), Quat());
    EXPECT_EQ(Normalized(Vec3(1e-5f, 0, 0)), Vec3());
}

TEST(RandomSource, IntegerRangeReachesItsMinimumButNeverItsMaximum)
{
    RandomSource random(1);
    std::map<int, int> counts;
    for (int i = 0; i < 3000; ++i)
        ++counts[random.Range(-1, 2)];
    using testing::Gt;
    using testing::Pair;
    // Each of the three values should come up about 1000 times in 3000 draws. A single 2 would add
    // a fourth entry and fail the match.
    EXPECT_THAT(counts, testing::ElementsAre(Pair(-1, Gt(900)), Pair(0, Gt(900)), Pair(1, Gt(900))));
    EXPECT_EQ(random.Range(4, 4), 4);
}

} // namespace
} // namespace vorrel
