/*
 * Drives the dragon viewer as a user would: buttons by the text on them, then a slider drag, a
 * drag over the picture, and Escape. Each stage is judged by what it moves: the animator's state
 * and the wing, the viewer object's rotation, the camera's position, and the quit request. Pointer
 * drags are sent as Down, Move and Up with steps between, so that the game can take in each one.
 */
#include "drive/game_fixture.h"
#include "drive/screen_texts.h"
#include "engine/animation/animator.h"
#include "engine/scene/find.h"
#include "engine/ui/phrases.h"
#include "game/core/scene_name.h"
#include "game/minigames/cameras/mouse_arc_ball.h"
#include "game/minigames/cameras/showcase.h"

#include "support/test_world.h"

#include <algorithm>
#include <cmath>

namespace vorrel {
namespace {

TEST(Showcase, ButtonsPlayTheDragonsMovesTheSliderTurnsItADragOrbitsAndEscapeQuits)
{
    GameFixture game({.scene = SceneName::Showcase});
    game.RunFor(0.5f);
    const Showcase* viewer = FindFirst<Showcase>();
    ASSERT_NE(viewer, nullptr);
    ASSERT_TRUE(viewer->animator);
    const Animator& dragon = *viewer->animator;

    game.Click(FindText(Phrase("showcase.fly")).value());
    EXPECT_TRUE(game.RunUntil([&] { return dragon.CurrentState() == "Fly"; }, 2.0f));
    const SceneObject* wing = dragon.Object().FindChild("Wing R");
    ASSERT_NE(wing, nullptr);
    float highest = -90.0f, lowest = 90.0f;
    for (int frame = 0; frame < 60; ++frame) {
        game.Step();
        // Elevation of the wing's right axis in its parent's space: a y of 0.5 gives 30 degrees, a
        // level wing 0.
        const float tip = glm::degrees(std::asin((wing->LocalRotation() * axis::right).y));
        highest = std::max(highest, tip);
        lowest = std::min(lowest, tip);
    }
    EXPECT_GT(highest - lowest, 40.0f) << "the wings beat up and down in flight";
    game.Click(FindText(Phrase("showcase.stamp")).value());
    EXPECT_TRUE(game.RunUntil([&] { return dragon.CurrentState() == "Attack"; }, 2.0f));
    EXPECT_TRUE(game.RunUntil([&] { return dragon.CurrentState() == "Idle"; }, 4.0f)) << "a move plays once";

    // The slider lies right of its label; dragging its handle to the middle turns the dragon round.
    const Vec2 label = FindText(Phrase("showcase.turn")).value();
    const Vec3 facing = viewer->Object().Rotation() * axis::forward;
    game.Point(label + Vec2(170, 0), GameFixture::PointerAction::Down);
    game.Step();
    game.Point(label + Vec2(400, 0), GameFixture::PointerAction::Move);
    game.Step(3);
    game.Point(label + Vec2(400, 0), GameFixture::PointerAction::Up);
    game.Step();
    // The dot product of two directions falls below zero once they are more than 90 degrees apart.
    EXPECT_LT(glm::dot(viewer->Object().Rotation() * axis::forward, facing), 0.0f) << "turned more than a quarter";

    const ArcBall& eye = *FindFirst<ArcBall>();
    const Vec3 from = Normalized(eye.Object().Position());
    // The camera looks at the origin: its direction from there is opposite to its forward axis.
    EXPECT_NEAR(glm::dot(from, Normalized(-(eye.Object().Rotation() * axis::forward))), 1.0f, 1e-3f);
    game.Point({640, 300}, GameFixture::PointerAction::Down);
    game.Step();
    for (int frame = 0; frame < 6; ++frame) {
        // Six moves of 15 px go from 640 to 550, where the button is let go.
        game.Point({640.0f - 15.0f * float(frame + 1), 300}, GameFixture::PointerAction::Move);
        game.Step();
    }
    game.Point({550, 300}, GameFixture::PointerAction::Up);
    game.RunFor(1.0f);
    // 0.95 is the cosine of about 18 degrees, so a smaller swing fails.
    EXPECT_LT(glm::dot(Normalized(eye.Object().Position()), from), 0.95f) << "the drag swung the camera round";

    game.TapKey(Key::Escape);
    EXPECT_TRUE(World::Current().IsQuitRequested());
}

} // namespace
} // namespace vorrel
