/*
 * Runs the walking engine for single steps of time without a scene and looks at the acceleration
 * it would give the body. The fixture supplies two planted legs; a test then overwrites the real
 * position, speed or leg state, names a wanted position and ticks once. Since the tests write the
 * engine's state directly, each result depends only on the values set just before the tick.
 */
#include "game/mechanisms/walking/stepper5.h"

#include "support/test_world.h"

namespace vorrel::strida {
namespace {

constexpr float step = 0.02f;

/// A biped's engine on flat ground, its body 1 m up, both feet planted; no limbs.
class Engine : public testing::Test {
protected:
    // `steps` and `legSkel` run in parallel, so each leg gets an entry in both, null where it has
    // no limb. The couplings need the full list of legs, and the feet are planted last, over the
    // pose left by the reset.
    Engine()
    {
        for (Step2& leg : legs) {
            leg.maxLen = 1.5f;
            leg.surfaceDetector = engine.surfaceDetector;
            engine.steps.push_back(&leg);
            engine.legSkel.push_back(nullptr);
        }
        legs[0].comfortPosRel = {0, -1, -0.3f};
        legs[1].comfortPosRel = {0, -1, 0.3f};
        AssetsGo2SSkeletonsV::fillNeuroSimple(engine.steps, 2, 2);
        engine.reset({0, 1, 0}, Quat());
        for (Step2& leg : legs) {
            leg.dockedState = true;
            leg.posAbs.y = leg.oldPosAbs.y = 0;
        }
    }

    void Step(const Vec3& wanted)
    {
        // The wish has to be set first, because `tick` works towards it.
        engine.setWantedPos(step, wanted, Quat());
        engine.tick(step);
    }

    Stepper5 engine;
    std::array<Step2, 2> legs;
};

TEST_F(Engine, AFarTargetIsApproachedAtTopSpeedWithAPushLimitedByTheFeetOnTheGround)
{
    engine.horizontalMotor.maxSpeed = 2;
    engine.horizontalMotor.maxAccel = 1;
    // Below the wanted height of 1 on purpose: a body that is too high gets no push at all, and
    // the horizontal one could not be measured.
    engine.realBodyPos = {0, 0.5f, 0};
    Step({10, 1, 0});
    EXPECT_NEAR(Length(Horizontal(engine.realWantedSpeed)), 2, 1e-4f);
    // The limit of 1 counts for each planted foot: 1 + 1 = 2 now, and 1 once the second leg is
    // lifted.
    EXPECT_NEAR(Length(Horizontal(engine.resultAcceleration)), 2, 1e-4f) << "two feet push twice as hard";

    legs[1].dockedState = false;
    Step({10, 1, 0});
    EXPECT_NEAR(Length(Horizontal(engine.resultAcceleration)), 1, 1e-4f);
}

TEST_F(Engine, LegsOnlyPushABodyThatIsTooLow)
{
    engine.realBodyPos = {0, 3, 0};
    Step({0, 1, 0});
    EXPECT_EQ(engine.resultAcceleration, Vec3()) << "too high: it falls freely";
    engine.realBodyPos = {0, 0.5f, 0};
    Step({0, 1, 0});
    EXPECT_GT(engine.resultAcceleration.y, 0);
}

TEST_F(Engine, ASwingingLegLowersTheBody)
{
    engine.realBodyPos = {0, 1, 0};
    Step({0, 1, 0});
    const float standing = engine.resultAcceleration.y;
    legs[1].dockedState = false;
    legs[1].progress = 0.6f;
    // Speed and position are put back, so the two ticks differ only in the state of the second
    // leg.
    engine.realSpeed = {};
    engine.realBodyPos = {0, 1, 0};
    Step({0, 1, 0});
    EXPECT_LT(engine.resultAcceleration.y, standing);
}

TEST_F(Engine, ABodyPushedFarFromItsImaginaryOneTakesItAlong)
{
    // The reset left the imaginary body at x = 0, 6 away from the real one; a single tick has to
    // close that gap.
    engine.realBodyPos = {6, 1, 0};
    engine.realSpeed = {3, 0, 0};
    Step({6, 1, 0});
    EXPECT_LT(Distance(engine.imBody, engine.realBodyPos), 0.2f);
    EXPECT_LT(Distance(engine.imCenter, engine.realBodyPos), 0.2f);
}

TEST_F(Engine, TheLaggingLegOfThePairIsHurried)
{
    // Both legs are equally far along, so hurrying both would keep them in step. Only the second
    // gets 0.5, which pulls them apart.
    legs[0].timedProgress = legs[1].timedProgress = 0.3f;
    legs[0].legSpeed = legs[1].legSpeed = 4;
    engine.setWantedPos(step, {0, 1, 0}, Quat());
    engine.tick(step);
    EXPECT_EQ(legs[0].beFaster, 0);
    EXPECT_EQ(legs[1].beFaster, 0.5f);
}

TEST_F(Engine, TheHipTurnsWithTheBodyUnlessFlexible)
{
    engine.doTickHip = true;
    engine.realBodyRot = Yaw(30);
    // The wanted turn differs from the real one by 70 degrees, so the result shows that the hip
    // follows the real body.
    engine.setWantedPos(step, {0, 1, 0}, Yaw(-40));
    engine.tick(step);
    EXPECT_LT(Angle(engine.hipRotAbs, Yaw(30)), 0.01f);
    EXPECT_TRUE(IsFinite(engine.hipPosAbs));
}

TEST_F(Engine, FewerThanTwoLegsStandStill)
{
    // Removed from both lists to keep them equally long.
    engine.steps.pop_back();
    engine.legSkel.pop_back();
    Step({10, 1, 0});
    EXPECT_EQ(engine.resultAcceleration, Vec3());
    EXPECT_FALSE(engine.hasEnoughLegs());
}

} // namespace
} // namespace vorrel::strida
