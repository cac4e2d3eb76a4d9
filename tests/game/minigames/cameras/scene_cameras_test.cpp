/*
 * Checks four small scene scripts that follow, circle, face a target, or show off a model. The
 * camera tests place objects first, add the script, run time and compare the resulting pose with
 * one worked out by hand. The showcase tests share a fixture that wires a model's animator and a
 * slider to the script, then call it directly or feed a key.
 */
#include "engine/animation/animator.h"
#include "engine/input/input_state.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "engine/ui/widgets/slider.h"
#include "game/minigames/cameras/camera_follow.h"
#include "game/minigames/cameras/random_camera_rotation.h"
#include "game/minigames/cameras/showcase.h"
#include "game/minigames/cameras/view.h"

#include "support/test_world.h"

namespace vorrel {
namespace {

// The position is set before a component is added, which matters to scripts that measure from
// where they start.
SceneObject& ObjectAt(std::string name, const Vec3& position)
{
    SceneObject& object = NewObject(std::move(name));
    object.SetPosition(position);
    return object;
}

TEST(CameraFollow, KeepsItsStartingOffsetOverTheGroundAndItsOwnHeight)
{
    TestWorld world;
    SceneObject& target = ObjectAt("Target", {10, 0, 10});
    SceneObject& eye = ObjectAt("Eye", {4, 20, 2});
    eye.Add<CameraFollow>().target = target;
    // This frame fixes the offset while the target is still at its first place: 4 - 10 = -6 and 2
    // - 10 = -8. The later move to (30, 5, -10) then gives x 24 and z -18, while y stays 20
    // although the target rose by 5.
    world.RunFrames();
    target.SetPosition({30, 5, -10});
    world.RunFor(0.5f);
    EXPECT_THAT(eye.Position(), IsNear(Vec3(24, 20, -18), 0.01f));
    EXPECT_FLOAT_EQ(eye.Get<CameraFollow>()->XOffset, -6.0f);
    EXPECT_FLOAT_EQ(eye.Get<CameraFollow>()->ZOffset, -8.0f);
}

TEST(RandomCameraRotation, CirclesTheOriginAboutTheVerticalAndLooksAtIt)
{
    TestWorld world;
    SceneObject& eye = ObjectAt("Eye", {10, 3, 0});
    eye.Add<RandomCameraRotation>().speed = 90;
    world.RunFor(1.0f);
    EXPECT_NEAR(eye.Position().y, 3.0f, 1e-4f);
    EXPECT_NEAR(Length(Vec2(eye.Position().x, eye.Position().z)), 10.0f, 1e-3f);
    // At 90 degrees a second, one second is a quarter round, so x falls from 10 to about 0 and
    // acos(0) is 90. The arc cosine has no sign, so either direction of turn passes.
    EXPECT_NEAR(glm::degrees(std::acos(eye.Position().x / 10.0f)), 90.0f, 2.0f);
    EXPECT_THAT(eye.Rotation() * axis::forward, IsNear(Normalized(-eye.Position()), 1e-3f));
}

TEST(View, KeepsFacingItsTargetUpright)
{
    TestWorld world;
    SceneObject& target = ObjectAt("Target", {0, 0, 0});
    SceneObject& lens = ObjectAt("Lens", {5, 4, 5});
    lens.Add<vorrel::Test::View>().Target = target;
    target.SetPosition({-3, 0, 8});
    world.RunFrames();
    EXPECT_THAT(lens.Rotation() * axis::forward, IsNear(Normalized(target.Position() - lens.Position()), 1e-3f));
    EXPECT_NEAR((lens.Rotation() * axis::right).y, 0.0f, 1e-4f) << "it does not roll";
}

// Members are initialised in the order they are declared, so the world has to stand before the
// first NewObject.
struct Viewer {
    TestWorld world;
    SceneObject& model = NewObject("Model");
    Animator& animator = model.Add<Animator>();
    Slider& slider = NewObject("Turn").Add<Slider>();
    Showcase& showcase = model.Add<Showcase>();

    Viewer()
    {
        animator.controller = MakeController({{"Idle"}, {"Walk"}, {"Attack"}});
        showcase.animator = animator;
        showcase.rotator = slider;
    }
};

TEST(Showcase, TheSliderTurnsTheModelAFullRoundAndEscapeQuits)
{
    Viewer viewer;
    // The slider runs from 0 to 1 for a whole round, so 0.25 is 90 degrees and forward ends on the
    // X axis.
    viewer.slider.SetValue(0.25f);
    viewer.world.RunFrames();
    EXPECT_THAT(viewer.model.Rotation() * axis::forward, IsNear(Vec3(1, 0, 0), 1e-4f));
    EXPECT_FALSE(viewer.world.IsQuitRequested());
    Input().FeedKey(Key::Escape, true);
    viewer.world.RunFrames(2);
    EXPECT_TRUE(viewer.world.IsQuitRequested());
}

TEST(Showcase, AMoveEndsTheLoopsAndIsNotPlayedTwiceInARowButALoopBetweenAllowsIt)
{
    Viewer viewer;
    Animator& animator = viewer.animator;
    viewer.showcase.PlayLoop("isWalking");
    EXPECT_TRUE(animator.GetBool("isWalking"));
    viewer.showcase.PlayLoop("isFlying");
    EXPECT_FALSE(animator.GetBool("isWalking")) << "one loop at a time";
    EXPECT_TRUE(animator.GetBool("isFlying"));

    viewer.showcase.PlayAnimation("Attack");
    EXPECT_FALSE(animator.GetBool("isFlying"));
    EXPECT_EQ(viewer.showcase.lastPlayed, "Attack");
    // Clears the trigger that the first play set, so that finding it set later can only mean a new
    // play.
    animator.ResetTrigger("Attack");
    viewer.showcase.PlayAnimation("Attack");
    EXPECT_FALSE(animator.GetBool("Attack")) << "the same move twice in a row is ignored";

    viewer.showcase.PlayLoop("isWalking");
    viewer.showcase.PlayAnimation("Attack");
    EXPECT_TRUE(animator.GetBool("Attack")) << "after a loop the move plays again";
}

} // namespace
} // namespace vorrel
