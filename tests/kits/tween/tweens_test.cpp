/*
 * Tests tweens on one scene object, and the ease curves by themselves. The object's tests set up a
 * tween or a sequence, let the world run for a set time or scrub it, and compare the transform and
 * the callbacks that ran.
 */
#include "kits/tween/tweens.h"

#include "support/test_world.h"

namespace vorrel {
namespace {

class Tweens : public testing::Test {
protected:
    TestWorld world;
    SceneObject& object = NewObject("object");
};

TEST_F(Tweens, StartFromTheValueAtTheirFirstUpdateAndLandExactly)
{
    const Vec3 end(0.1f, 0.7f, 1e6f);
    int completions = 0;
    const Ref<Tween> move = tween::Move(object, end, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    // Moved after the tween was made: half way is (10.1 + 0.1) / 2 = 5.1, while a start at the
    // origin would give 0.05.
    object.SetPosition({10.1f, 0, 0});
    world.RunFor(0.5f);
    EXPECT_NEAR(object.Position().x, 5.1f, 1e-3f);
    world.RunFor(0.5f);
    // Compared exactly: adding the whole difference to the start could miss the end by a rounding
    // error.
    EXPECT_EQ(object.Position(), end);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(move);
}

TEST_F(Tweens, OnlyUnscaledOnesGoOnInAPause)
{
    tween::Move(object, axis::up, 0.5f);
    tween::Scale(object, Vec3(2.0f), 0.5f).SetUnscaled();
    Time().SetScale(0.0f);
    world.RunFor(0.5f);
    EXPECT_EQ(object.Position(), Vec3());
    EXPECT_EQ(object.LocalScale(), Vec3(2.0f));
}

TEST_F(Tweens, TheLaterOfTwoWinsAndAllDieWithTheirTarget)
{
    bool completed = false;
    tween::Move(object, axis::left, 1.0f).OnComplete([&] { completed = true; });
    tween::Move(object, axis::right, 1.0f).SetEase(Ease::InCubic);
    world.RunFor(0.9f);
    // The later tween's cubic ease has reached 0.9 * 0.9 * 0.9 = 0.729 by now.
    EXPECT_GT(object.Position().x, 0.5f);
    object.DestroyLater();
    // Runs to 1.4 s, past the first tween's end at 1 s, so it would complete if it were still
    // alive.
    world.RunFor(0.5f);
    EXPECT_FALSE(completed);
}

TEST_F(Tweens, ASequenceRunsItsStepsInTurnAndCanBeKilledFromInside)
{
    std::string trace;
    Tween& sequence = tween::Sequence(object);
    sequence.Append(tween::Move(object, axis::up, 0.2f).OnComplete([&] { trace += 'a'; }))
        .Append(tween::Move(object, axis::right, 0.2f))
        .AppendCallback([&] { sequence.Kill(); })
        .AppendCallback([&] { trace += 'b'; })
        .OnComplete([&] { trace += 'c'; });
    world.RunFor(0.2f);
    EXPECT_EQ(object.Position(), axis::up);
    // The kill comes right after the second move, so neither b nor the sequence's own c is added.
    world.RunFor(1.0f);
    EXPECT_EQ(object.Position(), axis::right);
    EXPECT_EQ(trace, "a");
}

TEST_F(Tweens, ASequenceCanBeScrubbedBothWays)
{
    Tween& sequence = tween::Sequence(object)
                          .Append(tween::Move(object, {4, 0, 0}, 1.0f).SetEase(Ease::Linear))
                          .Append(tween::Scale(object, Vec3(3.0f), 1.0f));
    sequence.GoTo(2.0f);
    // Going back undoes the scale step and leaves the move at a quarter of its way, 0.25 * 4 = 1.
    // The second that follows must not play it on.
    sequence.GoTo(0.25f);
    world.RunFor(1.0f);
    EXPECT_EQ(object.Position(), Vec3(1, 0, 0));
    EXPECT_EQ(object.LocalScale(), Vec3(1.0f));
}

TEST_F(Tweens, APunchSwellsAndReturns)
{
    tween::PunchScale(object, Vec3(0.7f), 0.1f, 1, 0.0f);
    world.RunFrames(3);
    EXPECT_NEAR(object.LocalScale().x, 1.7f, 0.01f);
    // Killed with true, the punch has to leave the scale where it began.
    Tween::KillAllOf(object, true);
    EXPECT_THAT(object.LocalScale(), IsNear(Vec3(1.0f), 1e-6f));
}

TEST(Ease, EveryCurveRunsFromZeroToOneWithoutAJump)
{
    // Counts through the enum's values up to OutBounce, so a new curve must stand before that one
    // to be covered.
    for (int ease = 0; ease <= int(Ease::OutBounce); ++ease) {
        for (int i = 0; i < 200; ++i) {
            // A change of 0.04 within 1/200 of the way is a slope of 8.
            const float step = Eased(Ease(ease), float(i + 1) / 200) - Eased(Ease(ease), float(i) / 200);
            EXPECT_LT(std::abs(step), 0.04f) << "ease " << ease << " at " << i;
        }
    }
}

} // namespace
} // namespace vorrel
