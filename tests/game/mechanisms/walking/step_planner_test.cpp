/*
 * Checks how a single leg decides where and when to step, with a flat stub for the ground and no
 * physics. The fixture plants a foot, a test changes the few fields that matter, and `calcAbs`
 * then works out the targets for a body pose while `tick` moves the leg on by one step of time.
 * The remaining tests look at how several legs influence one another and in which order they are
 * served.
 */
#include "game/mechanisms/walking/mutil.h"
#include "game/mechanisms/walking/step2.h"

#include "support/test_world.h"

namespace vorrel::strida {
namespace {

constexpr float step = 0.02f;

/// A leg standing on flat ground under a body at the origin.
class Leg : public testing::Test {
protected:
    Leg()
    {
        // The foot is planted after the reset, over whatever pose that leaves, and the last call
        // refreshes the targets for the planted foot.
        leg.surfaceDetector = &ground;
        leg.maxLen = 2;
        leg.reset({0, 1, 0}, Quat());
        leg.posAbs = leg.oldPosAbs = {0, 0, 0};
        leg.dockedState = true;
        leg.calcAbs(step, {0, 1, 0}, Quat());
    }

    // Declared before the leg, which keeps a pointer to it, so it is destroyed after the leg.
    SurfaceDetectorStub ground;
    Step2 leg;
};

TEST_F(Leg, AnOverStretchedLegStandsUntilItHasLandedProperly)
{
    leg.comfortFromSkel = 0.99f;
    // The leg is too long in both ticks and only the time since its landing differs: 0.1 is too
    // soon to lift again, 0.3 is enough. No `beginStep` is called, so the lift comes from `tick`.
    leg.landTime = 0.1f;
    leg.tick(step);
    EXPECT_TRUE(leg.wasTooLong);
    EXPECT_TRUE(leg.dockedState);
    leg.landTime = 0.3f;
    leg.tick(step);
    EXPECT_FALSE(leg.dockedState) << "it steps by itself";
    EXPECT_TRUE(leg.stepStarted);
}

TEST_F(Leg, ASwingAimsAboveItsTargetUntilCloseThenBelow)
{
    leg.beginStep(1);
    leg.targetTo = {0.2f, 0, 0};
    leg.posAbs = {0, 0.5f, 0};
    // The foot is 0.2 from its target horizontally in both calls, so being near is not enough: at
    // a progress of 0.2 the aim stays 0.3 above the target, at 0.3 it flips to 0.3 below.
    leg.undockProgress = 0.2f;
    leg.targetFill(leg.tmp);
    EXPECT_FALSE(leg.switchToBottom);
    EXPECT_THAT(leg.curTarget, IsNear(Vec3(0.2f, 0.3f, 0), 1e-5f));
    leg.undockProgress = 0.3f;
    leg.targetFill(leg.tmp);
    EXPECT_TRUE(leg.switchToBottom);
    EXPECT_THAT(leg.curTarget, IsNear(Vec3(0.2f, -0.3f, 0), 1e-5f));
    // Moves the foot 0.8 away, which would no longer count as close if the choice were made anew.
    leg.posAbs = {1, 0.5f, 0};
    leg.targetFill(leg.tmp);
    EXPECT_TRUE(leg.switchToBottom) << "once landing, it stays landing";
}

TEST_F(Leg, ATooHighTargetIsRefused)
{
    leg.limitMaxStepHeight = true;
    // Puts the flat ground 0.6 above the leg's basis. A refused target is marked by a height of
    // exactly -100500.
    leg.basisAbs = {0, -0.6f, 0};
    leg.calcAbs(step, {0, 1, 0}, Quat());
    EXPECT_EQ(leg.bestTargetProgressiveAbs.y, -100500);
}

TEST_F(Leg, ItLandsOnTheGroundAndCountsItsStep)
{
    leg.beginStep(1);
    leg.undockHDif = 1;
    leg.bodySpeed = {1, 0, 0};
    leg.bodySpeedMax = 2;
    bool landed = false;
    // At most 200 × 0.02 = 4 s. The body moves by 0.02 a step, which matches its stated speed of
    // 1, and the loop ends at the first landing so that a second step cannot blur the result.
    for (int i = 0; i < 200 && !landed; ++i) {
        leg.bodyPos += Vec3(step, 0, 0);
        leg.calcAbs(step, leg.bodyPos + Vec3(0.3f, 0, 0), Quat());
        leg.tick(step);
        landed = leg.dockedState;
        EXPECT_GE(leg.posAbs.y, -1e-4f) << "never below the ground";
    }
    ASSERT_TRUE(landed);
    EXPECT_NEAR(leg.posAbs.y, 0, 1e-4f);
    EXPECT_GT(leg.posAbs.x, 0.1f) << "it stepped forwards";
    EXPECT_GT(leg.lastStepLen, 0.1f);
}

TEST_F(Leg, AStandingBodyGivesNoNumberForTheCycleButAProgressOfZero)
{
    leg.bodySpeed = {};
    // Without speed or a previous step the cycle has no duration to divide by. Users of
    // `timedProgress` must expect NaN, while `progress` stays a usable number.
    leg.lastStepLen = 0;
    leg.tick(step);
    EXPECT_TRUE(std::isnan(leg.timedProgress));
    EXPECT_EQ(leg.progress, 0);
}

TEST_F(Leg, WithoutTopSpeedOrComfortRadiusTheTargetsStayNumbers)
{
    // Both limits are zero while the body moves and the foot was lifted 0.3 off centre, so neither
    // may turn the target into NaN or infinity.
    leg.bodySpeedMax = 0;
    leg.comfortRadiusRatio = 0;
    leg.lastUndockedAtLocal = {0.3f, 0, 0};
    leg.bodySpeed = {1, 0, 0};
    leg.calcAbs(step, {0, 1, 0}, Quat());
    EXPECT_TRUE(IsFinite(leg.bestTargetProgressiveAbs));
    leg.calcAbs(step, {0, 1, 0}, Quat());
    EXPECT_EQ(leg.deviation, 0);
}

TEST(StepCouplings, FourLegsInviteTheirOwnHalfAndHoldTheOtherBack)
{
    std::vector<Step2> legs(4);
    std::vector<Step2*> steps;
    for (Step2& leg : legs)
        steps.push_back(&leg);
    AssetsGo2SSkeletonsV::fillNeuroNPares2(steps, 5);
    // A leg can appear in several entries, so their effects are added up. At a progress of 0.2,
    // leg 0 is urged on by its partner 1 and held back by 2 and 3.
    std::map<Step2*, float> urge;
    for (const StepNeuro<Step2>& n : legs[0].affectedByProgress)
        urge[n.leg] += n.add + n.mul * 0.2f;
    EXPECT_NEAR(urge[&legs[1]], 1.0f, 1e-5f);
    EXPECT_NEAR(urge[&legs[2]], -5.0f, 1e-5f);
    EXPECT_NEAR(urge[&legs[3]], -5.0f, 1e-5f);

    // Refilling replaces the entries of the legs passed in, which leaves exactly one for leg 0.
    AssetsGo2SSkeletonsV::fillNeuroSimple({steps[0], steps[1]}, 2, 2);
    ASSERT_EQ(legs[0].affectedByProgress.size(), 1u);
    EXPECT_EQ(legs[0].affectedByProgress[0].leg, &legs[1]);
    EXPECT_FLOAT_EQ(legs[0].affectedByProgress[0].add + legs[0].affectedByProgress[0].mul * 0.5f, -0.95f);
    EXPECT_EQ(legs[2].affectedByProgress.size(), 3u) << "legs left out keep what they had";
}

TEST(StepCouplings, TheMostUrgentLegsComeFirst)
{
    std::vector<Step2> legs(3);
    legs[0].fromAbove = 0.3f;
    legs[1].fromAbove = 0.9f;
    legs[2].fromAbove = 0.3f;
    // Highest `fromAbove` first; the two legs at 0.3 keep the order in which they were passed.
    const auto sorted = MUtil2::tempSort({&legs[0], &legs[1], &legs[2]});
    EXPECT_EQ(sorted, (std::vector<Step2*>{&legs[1], &legs[0], &legs[2]}));
}

TEST(SurfaceDetectorStub, AnswersFlatGround)
{
    SurfaceDetectorStub stub;
    EXPECT_EQ(stub.detect({3, 7, -2}, {1, 0, 0}), Vec3(3, 0, -2));
    EXPECT_EQ(stub.normal, Vec3(0, 1, 0));
}

} // namespace
} // namespace vorrel::strida
