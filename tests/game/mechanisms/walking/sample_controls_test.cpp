/*
 * Checks the sample controllers and demo helpers around the walker. Most tests build a legless
 * walker with Walker, feed keys or a direction, run the world briefly and compare the marker with
 * the engine's imCenter. The others check aiming, fleeing, gaits, the grid of models, the
 * transform copier, the button highlight and the following camera. Two rules of MoveControl2 are
 * called directly, without a walker.
 */
#include "engine/input/input_state.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "game/core/update_manager.h"
#include "game/mechanisms/walking/char_info.h"
#include "game/mechanisms/walking/demo_helpers.h"
#include "game/mechanisms/walking/focus_grabber.h"
#include "game/mechanisms/walking/gait_control.h"
#include "game/mechanisms/walking/move_control1.h"
#include "game/mechanisms/walking/move_control2.h"
#include "game/mechanisms/walking/move_control3.h"
#include "game/mechanisms/walking/strida_npc1.h"
#include "game/mechanisms/walking/strida_performance_test.h"
#include "game/mechanisms/walking/strida_stepper5.h"
#include "game/mechanisms/walking/strida_transform_copier.h"

#include "support/test_world.h"

namespace vorrel::strida {
namespace {

class SampleControls : public testing::Test {
protected:
    TestWorld world;
    UpdateManager& manager = NewObject("Scheduler").Add<UpdateManager>();

    /// A legless walker with a controller of that kind on its marker.
    template <class Control>
    Control& Walker()
    {
        SceneObject& body = NewObject("Body");
        body.Add<Rigidbody>().SetUseGravity(false);
        auto& stepper = body.Add<StridaStepper5>();
        SceneObject& marker = NewObject("Marker");
        // Gives the marker focus from the start, so the controller is in charge of the walker when
        // keys are fed.
        marker.Add<FocusGrabber>().grab = true;
        auto& control = marker.Add<Control>();
        // The tests reach the engine through this reference, and it is set here before any frame
        // runs.
        control.strida = stepper;
        return control;
    }
};

TEST_F(SampleControls, WAndAWalkDiagonallyInTheCamerasFrame)
{
    auto& control = Walker<MoveControl1>();
    control.cam = NewObject("Camera").Add<Camera>();
    // With 1 here, a full request is an offset of 2, which the numbers below start from.
    control.strida->engine.horizontalMotor.distanceToSpeed = 1;
    control.camYaw = 0;
    // Both keys together give a direction of length 1, not 1.41, so each axis gets 0.7071 × 2 =
    // 1.41. That stays under the side cap, and neither part is cut.
    Input().FeedKey(Key::W, true);
    Input().FeedKey(Key::A, true);
    world.RunFor(0.1f);
    const Vec3 offset = control.Object().Position() - control.strida->engine.imCenter;
    EXPECT_NEAR(offset.x, 0.7071f * 2, 1e-3f) << "forward, uncapped";
    EXPECT_NEAR(offset.z, 0.7071f * 2, 1e-3f) << "left, within the side cap of 1.6";
    Input().FeedKey(Key::W, false);
    Input().FeedKey(Key::A, false);
}

TEST_F(SampleControls, WInWorldAxesAsksAFacingWalkerForItsLeftWithinTheSideCap)
{
    auto& control = Walker<MoveControl2>();
    control.cam = NewObject("Camera").Add<Camera>();
    control.strida->engine.horizontalMotor.distanceToSpeed = 1;
    // The keys count in world axes while the caps count in body axes, so the body's heading has to
    // be known for the expected numbers.
    control.strida->Object().SetRotation(AngleAxis(0, axis::up)); // Its +X is world +X.
    Input().FeedKey(Key::W, true);
    world.RunFor(0.1f);
    Input().FeedKey(Key::W, false);
    // No frame runs between the key's release and this reading, so the marker still stands where
    // the key put it.
    const Vec3 offset = control.Object().Position() - control.strida->engine.imCenter;
    EXPECT_NEAR(offset.x, 0, 1e-3f);
    EXPECT_NEAR(offset.z, 2 * 0.8f, 1e-3f) << "world +Z is the body's left, capped sideways";

    // Now the same key is read in the body's axes: the request turns from +Z to +X and keeps its
    // full 2, since the side cap no longer touches it.
    control.localWasd = true;
    Input().FeedKey(Key::W, true);
    world.RunFor(0.1f);
    Input().FeedKey(Key::W, false);
    const Vec3 local = control.Object().Position() - control.strida->engine.imCenter;
    EXPECT_NEAR(local.x, 2, 1e-3f) << "in body axes W is straight ahead";
    EXPECT_NEAR(local.z, 0, 1e-3f);
}

TEST_F(SampleControls, ThePointerTurnsAWalkerOnlyWhenItAimsClearOfItsCentre)
{
    // Near the centre a small movement of the pointer would swing the heading wildly, so no
    // heading is returned and the caller keeps its own.
    EXPECT_FALSE(MoveControl2::headingToward({0.8f, 0, 0}, {}).has_value()) << "0.8 m off: heading kept";
    const auto heading = MoveControl2::headingToward({0, 0.5f, 5}, {});
    ASSERT_TRUE(heading.has_value());
    // The heading also tilts towards the aim: the 0.5 of height stays in the direction.
    EXPECT_THAT(*heading * Vec3(1, 0, 0), IsNear(Normalized(Vec3(0, 0.5f, 5)), 1e-4f)) << "its X points at the aim";

    struct Case {
        Vec3 point, normal, origin, expected;
    };
    // The height changes only when the face points up and also lies above the origin. In the first
    // case 3 becomes 1, so aiming at a box's top does not tilt the aim upwards; the other two
    // points are kept whole.
    for (const Case& c : {Case{{2, 3, 0}, {0, 1, 0}, {2, 1, 0}, {2, 1, 0}},  // a box's top: the origin's height
                          Case{{2, 3, 0}, {1, 0, 0}, {2, 1, 0}, {2, 3, 0}},  // its side: where it was hit
                          Case{{2, 0, 0}, {0, 1, 0}, {2, 1, 0}, {2, 0, 0}}}) // below the origin: as hit
        EXPECT_THAT(MoveControl2::aimPointOf(c.point, c.normal, c.origin), IsNear(c.expected, 1e-5f));
}

TEST_F(SampleControls, APausedClockLeavesTheMouseCameraAtANumber)
{
    auto& control = Walker<MoveControl1>();
    control.cam = NewObject("Camera").Add<Camera>();
    world.RunFrames(2);
    // A stopped clock makes the frame time 0, and a mouse speed worked out by dividing by it would
    // be infinite or not a number. Once in the camera's angles, such a value would stay there.
    Time().SetScale(0);
    Input().FeedMouseMove({100, 100}, {40, 25});
    world.RunFrames(3);
    // Called by hand, because a stopped clock brings no physics steps.
    control.FixedUpdateMe();
    Time().SetScale(1);
    EXPECT_TRUE(std::isfinite(control.camYaw));
    EXPECT_TRUE(std::isfinite(control.camPitch));
}

TEST_F(SampleControls, AControllerWithoutACameraStaysStill)
{
    // The camera is left unset on purpose, and the world must run without a fault while the marker
    // stays at the origin.
    auto& control = Walker<MoveControl1>();
    world.RunFor(0.2f);
    EXPECT_EQ(control.Object().Position(), Vec3(0, 0, 0));
}

TEST_F(SampleControls, ADrivenWalkerStandsWhenToldToAndWalksWhenGivenADirection)
{
    auto& control = Walker<MoveControl3>();
    EXPECT_EQ(control.chassisRot, Quat()) << "a heading before any driver wrote one";
    control.strida->engine.horizontalMotor.distanceToSpeed = 1;
    world.RunFor(0.1f);
    // Without a direction the marker stands straight above the centre, so the whole distance is
    // its height.
    EXPECT_NEAR(Distance(control.Object().Position(), control.strida->engine.imCenter), control.height, 1e-3f);
    // The length of 5 does not count, only the direction: the request is still 2, cut to 1.6.
    control.moveDir = {0, 0, 5};
    world.RunFor(0.1f);
    EXPECT_NEAR((control.Object().Position() - control.strida->engine.imCenter).z, 2 * 0.8f, 1e-3f)
        << "its speed, capped sideways because the body faces +X";
}

TEST_F(SampleControls, ACharacterFleesFarFromAnotherThatComesWithinFiveMetres)
{
    auto& control = Walker<MoveControl3>();
    SceneObject& marker = control.Object();
    marker.Add<CharInfo>();
    // Sits on the same object as MoveControl3 and steers it through moveDir, as a player's input
    // would.
    auto& npc = marker.Add<StridaNpc1>();
    SceneObject& other = NewObject("Other");
    other.Add<CharInfo>();
    other.SetPosition({4, 0, 0});
    world.RunFor(0.2f);
    // Stops the test before the optional is read below.
    ASSERT_TRUE(npc.placeToGo.has_value());
    // The other stands at x = 4, so ten times as far on the opposite side is -40. The wide
    // tolerance leaves room for the chosen place to vary.
    EXPECT_NEAR(npc.placeToGo->x, -40.0f, 5.1f) << "ten times as far, on the far side";
    EXPECT_GT(Length(control.moveDir), 0.0f);
}

TEST_F(SampleControls, HoldingAKeyKeepsItsGaitAndGreensItsButton)
{
    auto& control = Walker<MoveControl1>();
    SceneObject& panel = NewObject("Panel");
    // Keys and buttons are matched by position: digit 4 belongs to the fourth child, index 3.
    for (int i = 0; i < 5; ++i) {
        SceneObject& button = panel.AddChild("Button");
        button.Add<Image>();
        button.Add<Button>();
    }
    auto& gaits = control.Object().Add<GaitControl>();
    gaits.panelWithButtons = panel;
    Input().FeedKey(Key::Digit4, true);
    world.RunFrames(2);
    Input().FeedKey(Key::Digit4, false);
    EXPECT_EQ(control.speed, 1.0f) << "heavy";
    EXPECT_EQ(control.strida->engine.cogAccel, 2.0f);
    for (int i = 0; i < 5; ++i) {
        // The green has to exceed the red by more than 0.2 for that one button, and must not for
        // the other four.
        const Color shown = panel.Children()[std::size_t(i)]->Get<Image>()->color;
        EXPECT_EQ(shown.g > shown.r + 0.2f, i == 3) << "button " << i;
    }
}

TEST_F(SampleControls, AGridOfWidthThreeHoldsNineAndEmptiesAtWidthZero)
{
    // The builder adds nothing, since only the number of copies matters here.
    const Template model("Model", [](SceneObject&) {});
    SceneObject& grid = NewObject("Grid");
    auto& test = grid.Add<StridaPerformanceTest>();
    EXPECT_EQ(grid.Children().size(), 0u) << "no models: an empty grid, and no fault";
    test.models = {model};
    test.pos = {2, 0, 2};
    test.width = 3;
    // The grid is square, so a width of 3 gives 3 × 3 = 9 copies.
    test.reset();
    EXPECT_EQ(test.count, 9);
    EXPECT_EQ(grid.Children().size(), 9u);
    test.decrease();
    test.decrease();
    test.decrease();
    // One call more than the width has to give: 3, 2, 1, 0, and then it must stay at 0 and not
    // turn negative.
    test.decrease();
    EXPECT_EQ(test.width, 0);
    // The copies are removed with a delay, so the empty grid can be read only after a frame.
    world.RunFrames();
    EXPECT_TRUE(grid.Children().empty());
}

TEST_F(SampleControls, ButtonsAreBoundOnceHoweverOftenTheGridIsEnabled)
{
    auto& plus = NewObject("Plus").Add<Button>();
    SceneObject& grid = NewObject("Grid");
    // Inactive before the component is added, so the button is already assigned when the component
    // is first enabled.
    grid.SetActive(false);
    auto& test = grid.Add<StridaPerformanceTest>();
    test.btnPlus = plus;
    for (int round = 0; round < 3; ++round) {
        grid.SetActive(true);
        grid.SetActive(false);
    }
    // One click must widen the grid by one. If each of the three rounds had bound the button
    // again, the width would be 3.
    plus.clicked();
    EXPECT_EQ(test.width, 1);
}

TEST_F(SampleControls, ACopierCarriesItsTargetAtItsOffsetUnlessLetGo)
{
    SceneObject& carrier = NewObject("Carrier");
    SceneObject& load = NewObject("Load");
    auto& copier = carrier.Add<StridaTransformCopier>();
    copier.target = load;
    copier.deltaPos = {0, 1, 0};
    // The turn is about the vertical axis and the offset lies along it, so the load ends straight
    // above, at (5, 1, 0).
    carrier.SetPose({5, 0, 0}, Euler(0, 90, 0));
    world.RunFrames(2); // The walking scheduler takes a newcomer in at the next frame.
    EXPECT_THAT(load.Position(), IsNear(Vec3(5, 1, 0), 1e-4f));
    copier.transition = 1;
    // The carrier moves on while the load must stay behind, which shows that the copier no longer
    // writes to it.
    carrier.SetPosition({9, 0, 0});
    world.RunFrames();
    EXPECT_THAT(load.Position(), IsNear(Vec3(5, 1, 0), 1e-4f));
}

TEST_F(SampleControls, AKeyButtonGreysWhileItsLabelsKeyIsHeldAndACameraKeepsItsOffset)
{
    SceneObject& button = NewObject("Button");
    button.Add<Image>();
    button.Add<Button>();
    // The label does more than show text: it tells the highlight which key to watch.
    button.AddChild("Label").Add<Text>().text = "Q";
    button.Add<ButtonHighlight>();
    Input().FeedKey(Key::Q, true);
    world.RunFrames(2);
    EXPECT_LT(button.Get<Image>()->color.r, 0.9f);
    Input().FeedKey(Key::Q, false);
    world.RunFrames(2);
    // The tint must go completely on release, not merely fade most of the way.
    EXPECT_EQ(button.Get<Image>()->color.r, 1.0f);

    SceneObject& followed = NewObject("Followed");
    auto& follow = NewObject("Follow").Add<CamControl1>();
    follow.camera = NewObject("Camera").Add<Camera>();
    follow.camera->Object().SetPosition({0, 3, -5});
    follow.input = followed;
    // Run before the followed object moves, so the camera's offset (0, 3, -5) is taken from the
    // starting positions. Moving 10 along X then gives (10, 3, -5).
    world.RunFrames();
    followed.SetPosition({10, 0, 0});
    world.RunFrames();
    EXPECT_THAT(follow.camera->Object().Position(), IsNear(Vec3(10, 3, -5), 1e-5f));
}

} // namespace
} // namespace vorrel::strida
