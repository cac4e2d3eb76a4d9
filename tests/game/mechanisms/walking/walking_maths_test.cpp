/*
 * Pins down the number rules of the maths helpers that walking relies on, mostly at the borders of
 * their ranges and for input without a proper answer. Most helpers depend on their arguments
 * alone. The intersection solvers and the event log keep their results or last entry in shared
 * state, so the order of calls matters in those two tests.
 */
#include "engine/base/log.h"
#include "game/mechanisms/walking/bad_exception.h"
#include "game/mechanisms/walking/extension_methods.h"
#include "game/mechanisms/walking/mutil.h"
#include "game/mechanisms/walking/my_math.h"
#include "game/mechanisms/walking/planar_intersections.h"

#include "support/test_world.h"

namespace vorrel::strida {
namespace {

using EM = ExtensionMethods;

TEST(WalkingMaths, AnglesWrapIntoTheirRangesAndBlendAlongTheShortArc)
{
    const float pi = MyMath::PI;
    struct Case {
        const char* what;
        float got;
        float expected;
    };
    // Signed angles lie above -π and up to π, so -π itself turns into π. Blending takes the short
    // way over 0: halfway between 6.0 and 0.2 is (6.0 + 6.48) / 2 = 6.24, not 3.1.
    for (const Case& c : {
             Case{"signed 3π/2", MyMath::angleNormalizeSigned(3 * pi / 2), -pi / 2},
             Case{"signed -π", MyMath::angleNormalizeSigned(-pi), pi},
             Case{"signed 0", MyMath::angleNormalizeSigned(0), 0},
             Case{"02π of -0.5", MyMath::angleNormalize02PI(-0.5f), 2 * pi - 0.5f},
             Case{"shorter arc over 0", MyMath::angleDif02PI(0.1f, 6.2f), 2 * pi - 6.1f},
             Case{"mix over 0", MyMath::mixAngle02PI(6.0f, 0.2f, 0.5f), (6.0f + 0.2f + 2 * pi) / 2},
             Case{"mix plain", MyMath::mixAngle02PI(1.0f, 2.0f, 0.25f), 1.25f},
         })
        EXPECT_NEAR(c.got, c.expected, 1e-4f) << c.what;
}

TEST(WalkingMaths, ClampsAndSmoothstepKeepThePackagesOwnRules)
{
    EXPECT_EQ(MyMath::clamp(5, 3, 1), 3) << "min above max gives min";
    EXPECT_FLOAT_EQ(MyMath::smoothstep(0, 1, 0.5f), 0.5f);
    // 3 · 0.25² - 2 · 0.25³ = 0.1875 - 0.03125.
    EXPECT_FLOAT_EQ(MyMath::smoothstep(0, 1, 0.25f), 0.15625f);
    // The value is clamped to the edges but not rescaled to 0..1 before the curve: 3 · 3² - 2 · 3³
    // = 27 - 54 = -27. Only the edges 0 and 1 give the usual smooth step.
    EXPECT_FLOAT_EQ(MyMath::smoothstep(2, 4, 3), -27) << "the edges only clamp";
    // The remainder is never negative for a positive divisor, unlike C++'s own `%`: -7 + 9 = 2,
    // where `%` would give -1.
    EXPECT_FLOAT_EQ(MyMath::mod(-1, 3), 2);
    EXPECT_EQ(MyMath::module(-7, 3), 2);
    // Maps 0..1 onto 3..1, a falling range: 5 leads to 3 - 10 = -7, which is then held between 1
    // and 3.
    EXPECT_FLOAT_EQ(MyMath::regionMapClamp(5, 0, 1, 3, 1), 1) << "the smaller end is the lower bound";
    EXPECT_FLOAT_EQ(MyMath::circleCurve(0.5f), 1);
    EXPECT_EQ(MyMath::clamp(Vec3(-2, 0.5f, 9), 0.0f, 1.0f), Vec3(0, 0.5f, 1));
}

TEST(WalkingMaths, VectorLengthRules)
{
    EXPECT_EQ(EM::normalized(Vec3(1e-6f, 0, 0)), Vec3()) << "too short to have a direction";
    EXPECT_THAT(EM::clamp(Vec3(0.5f, 0, 0), 1, 2), IsNear(Vec3(1, 0, 0), 1e-6f));
    // The lower bound of 1 does not apply here: stretching so short a vector would blow up a
    // direction that is mostly noise. At 0.5, the case above, it does apply.
    EXPECT_EQ(EM::clamp(Vec3(0.0005f, 0, 0), 1, 2), Vec3(0.0005f, 0, 0)) << "a near-zero vector is left alone";
    EXPECT_THAT(EM::clampAround(Vec3(0, -3, 0), Vec3(), 0, 2), IsNear(Vec3(0, -2, 0), 1e-6f));
    EXPECT_THAT(EM::limit(Vec3(3, 4, 0), 1), IsNear(Vec3(0.6f, 0.8f, 0), 1e-6f));
    // The two vectors are parallel, so no single normal exists and the helper throws instead of
    // returning zero.
    EXPECT_THROW(EM::normalTo(Vec3(0, 2, 0), Vec3(0, 1, 0)), BadException);
}

TEST(WalkingMaths, QuaternionHelpers)
{
    const Quat q = AngleAxis(40, axis::up);
    const Quat from = AngleAxis(15, axis::right);
    // The difference is applied on the right, that is, within the frame of `from`. The two axes
    // differ, so swapping the factors would give another rotation.
    EXPECT_LT(Angle(from * EM::rotSub(q, from), q), 0.01f) << "from · rotSub(q, from) = q";

    // Only the axis of the input counts, not its 10 degrees: w = cos 30° stands for a turn of 2 ·
    // 30 = 60.
    const Quat half = EM::normalizeWithFixedW(AngleAxis(10, axis::up), std::cos(Radians(30)));
    EXPECT_LT(Angle(half, AngleAxis(60, axis::up)), 0.01f) << "same axis, angle 2·acos(w)";

    // No angle has a cosine of 1.001. The error is caught by hand because its text is checked too,
    // including the refused value at its end.
    try {
        EM::normalizeWithFixedW(Quat(1, 0, 0, 0), 1.001f);
        FAIL() << "no error";
    } catch (const BadException& error) {
        EXPECT_THAT(error.what(), testing::StartsWith("wrong w in ("));
        EXPECT_THAT(error.what(), testing::EndsWith(" (1.001)"));
    }
    Mat4 matrix;
    EXPECT_THROW(EM::fillMatrix4(q, matrix), BadException);

    // The exponent scales the angle about an unchanged axis: 60 · 0.5 = 30.
    const Quat p = EM::pow(AngleAxis(60, axis::forward), 0.5f);
    EXPECT_LT(Angle(p, AngleAxis(30, axis::forward)), 0.01f);
}

TEST(WalkingMaths, RotationBuildersKeepTheirExactAxis)
{
    // The first axis named is kept exactly and the second only gives a side: (0, 1, 1) loses its
    // part along Z and becomes (0, 1, 0). With the YX builder below, Y is the one kept and X is
    // bent.
    const Quat xy = MUtil::qToAxesXY(Vec3(0, 0, 2), Vec3(0, 1, 1));
    EXPECT_THAT(xy * Vec3(1, 0, 0), IsNear(Vec3(0, 0, 1), 1e-5f));
    EXPECT_THAT(xy * Vec3(0, 1, 0), IsNear(Vec3(0, 1, 0), 1e-5f));

    const Quat yx = MUtil::qToAxesYX(Vec3(0, 1, 0), Vec3(1, 1, 0));
    EXPECT_THAT(yx * Vec3(0, 1, 0), IsNear(Vec3(0, 1, 0), 1e-5f));
    EXPECT_THAT(yx * Vec3(1, 0, 0), IsNear(Vec3(1, 0, 0), 1e-5f));

    const Quat parallel = MUtil::qToAxesYX(Vec3(0, 1, 0), Vec3(0, 3, 0));
    EXPECT_EQ(parallel, Quat()) << "X along Y leaves no frame";

    const Quat turned = AngleAxis(70, Vec3(1, 2, 3));
    // Takes the images of the three axes, in the order X, Y, Z.
    const Quat fromMatrix = MUtil::matrix2quaternion(turned * axis::right, turned * axis::up, turned * axis::forward);
    EXPECT_LT(Angle(fromMatrix, turned), 0.01f);
}

TEST(WalkingMaths, CirclesCrossOrSayTheyDoNot)
{
    // Circles of radius 1 around 0 and 2 meet only at (1, 0), so both solutions coincide there.
    // The results are static and survive a miss, so the returned flag has to be checked before
    // reading them.
    ASSERT_TRUE(SimpleIK::intersection(0, 0, 1, 2, 0, 1)) << "touching circles";
    EXPECT_NEAR(SimpleIK::xi, 1, 1e-5f);
    EXPECT_NEAR(SimpleIK::yi, 0, 1e-5f);
    EXPECT_NEAR(SimpleIK::xi_prime, 1, 1e-5f);
    EXPECT_FALSE(SimpleIK::intersection(1, 3, 1));
    EXPECT_NEAR(SimpleIK::xi, 1, 1e-5f) << "a miss leaves the results";

    CircleLineIntersection& line = CircleLineIntersection::inst;
    line.calc(1, -2, 0, 2, 0);
    // The crossings are at -1 and 1; their product is the same whichever comes first.
    EXPECT_NEAR(line.resX1 * line.resX2, -1, 1e-5f);
    line.calc(1, -2, 5, 2, 5);
    // A negative `resDisc` is the only sign of a miss, as the points of the previous line remain.
    EXPECT_LT(line.resDisc, 0);
    EXPECT_NEAR(std::fabs(line.resX1), 1, 1e-5f) << "a miss leaves the points";
}

TEST(WalkingMaths, EventLogWritesARepeatOnceAsDots)
{
    LogCapture capture;
    MUtil::ENGINE_EVENTS_LOG = true;
    // Three equal events give one full line and a single line of dots; a different event is
    // written in full again.
    for (const char* name : {"reset", "reset", "reset", "tick"})
        MUtil::logEvent("leg", name);
    // The switch is static, so it is turned off again for whatever runs later; the next event must
    // leave no trace.
    MUtil::ENGINE_EVENTS_LOG = false;
    MUtil::logEvent("leg", "quiet");
    EXPECT_EQ(capture.Count("<b><color=blue>reset</color></b> leg"), 1);
    EXPECT_EQ(capture.Count("..."), 1);
    EXPECT_EQ(capture.Count("tick"), 1);
    EXPECT_EQ(capture.Count("quiet"), 0);
}

} // namespace
} // namespace vorrel::strida
