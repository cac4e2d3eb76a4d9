/*
 * Plays the tutorial from the title screen to its saved end, once for each kind of input device,
 * and then measures its panel on desktop and phone. OneDevicePlayer turns one intention, such as
 * walking or attacking, into the buttons, keys or finger touches of its device, so the first test
 * has a single script for all three. That script follows the tutorial's index from 0 to 4, and the
 * order of its actions must match the order of the steps. The second test needs the panel open but
 * completes no step.
 */
#include "drive/screen_texts.h"
#include "engine/input/input_state.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/user_data.h"
#include "engine/ui/phrases.h"
#include "engine/ui/text.h"
#include "engine/ui/text/text_layout.h"
#include "game/core/load_scene_acync.h"
#include "game/core/save_key_utility.h"
#include "game/player/neck/ray_controller.h"
#include "game/ui/touch/touch_button_manager.h"
#include "game/ui/tutorial/tutorial_manager.h"
#include "game/world/thrill_manager.h"
#include "support/player_game.h"

namespace vorrel {
namespace {

enum class Device { Pad, KeyboardAndMouse, Touch };

/// Plays with one device alone, as a player would.
class OneDevicePlayer {
public:
    // Keeps a reference to the game, which must outlive the player.
    OneDevicePlayer(PlayerGame& played, Device used) : game(played), device(used) {}

    /// Whatever confirms a menu button or skips a cut-scene.
    void Confirm()
    {
        if (device == Device::Pad)
            game.Tap("Jump");
        else if (device == Device::KeyboardAndMouse)
            game.TapKey(Key::Space);
        else
            game.Click(FindText(Phrase("title.start")).value());
    }

    void SkipCutscene()
    {
        if (device == Device::Pad)
            game.Tap("Menu");
        else if (device == Device::KeyboardAndMouse)
            game.TapKey(Key::Escape);
        // A finger waits for its end.
    }

    void Walk(bool isWalking)
    {
        if (device == Device::Pad)
            game.SetLeftStick(isWalking ? Vec2(0, 1) : Vec2());
        else if (device == Device::KeyboardAndMouse)
            game.SetKey(Key::W, isWalking);
        else
            Finger(stickFinger, Touch().Stick->Object(), isWalking, {0, 150});
    }

    void Jump()
    {
        if (device == Device::Pad)
            game.Tap("Jump");
        else if (device == Device::KeyboardAndMouse)
            game.TapKey(Key::Space);
        else
            TapControl(Touch().Button_Jump->Object());
    }

    /// The human form lasts as long as its button is held; on a phone its toggle holds it.
    void HoldHuman(bool isHeld)
    {
        // The touch branch ignores isHeld, because one tap switches the toggle on and the next
        // switches it off. Calls must therefore alternate between true and false.
        if (device == Device::Pad)
            isHeld ? game.Press("Human") : game.Release("Human");
        else if (device == Device::KeyboardAndMouse)
            game.SetKey(Key::LeftShift, isHeld);
        else
            TapControl(Touch().Button_Dash->Object());
    }

    void Attack()
    {
        if (device == Device::Pad) {
            game.Tap("Attack");
        } else if (device == Device::KeyboardAndMouse) {
            // The button is down for one frame and up for the next, so the game sees both the
            // press and the release.
            for (bool isDown : {true, false}) {
                Input().FeedMouseButton(MouseButton::Left, isDown);
                game.Step();
            }
        } else {
            for (int taps = 0; taps < 2; ++taps) // On, and off again.
                TapControl(Touch().Button_Attack->Object());
        }
    }

    // Nothing here lets go again: the press, or the toggle, stays on after the call.
    void HoldNeck()
    {
        if (device == Device::Pad)
            game.Press("Neck");
        else if (device == Device::KeyboardAndMouse)
            Input().FeedMouseButton(MouseButton::Right, true);
        else
            TapControl(Touch().Button_Neck->Object());
    }

private:
    static constexpr int stickFinger = 1;
    static constexpr int buttonFinger = 2;

    static TouchButtonManager& Touch() { return *TouchButtonManager::Instance(); }

    // Puts a finger on the middle of a control or lifts it, and runs one frame. The drag is fed
    // after that frame, so the finger first lands on the control and the move is seen in the
    // caller's next frame. A release is reported at the centre, wherever the drag had led.
    void Finger(int id, const SceneObject& on, bool isDown, const Vec2& drag = {})
    {
        // The rectangle is read again on each call, so the touch follows a control that has moved.
        const Vec2 centre = ScreenRectOf(on).Centre();
        Input().FeedFinger(id, centre, isDown);
        game.Step();
        // A positive drag.y means up, while screen y grows downward: from a centre at (200, 600),
        // a drag of (0, 150) leads to (200, 450).
        if (isDown && drag != Vec2())
            Input().FeedFinger(id, centre - Vec2(0, drag.y) + Vec2(drag.x, 0), true);
    }

    void TapControl(const SceneObject& control)
    {
        // Press and release each take a frame of their own.
        Finger(buttonFinger, control, true);
        Finger(buttonFinger, control, false);
    }

    PlayerGame& game;
    Device device;
};

/// Turns the camera until the neck has something to stick to.
bool AimAtAWall(PlayerGame& game)
{
    // Tries 24 headings, from 0 to 345 degrees. On success the camera stays at the heading that
    // was found, so HoldNeck can follow at once; on failure it is left at the last one.
    for (float heading = 0.0f; heading < 360.0f; heading += 15.0f) {
        game.Aim(game.Position() + Euler(-25.0f, heading, 0.0f) * Vec3(0, 0, 30));
        // The neck's ray is asked after two frames, not straight after the camera is told to turn.
        game.Step(2);
        if (game.Head().RayCTRL->IsStickable())
            return true;
    }
    return false;
}

TEST(Tutorial, AFreshStartPlaysToItsEndWithEachDeviceAlone)
{
    for (Device device : {Device::Pad, Device::KeyboardAndMouse, Device::Touch}) {
        // Marks a failure with the device's number: 0 for the pad, 1 for keyboard and mouse, 2 for
        // touch.
        SCOPED_TRACE(int(device));
        PlayerGame game({.scene = SceneName::Title, .isNewcomer = true, .isPhone = device == Device::Touch});
        OneDevicePlayer player(game, device);
        game.RunFor(0.5f);
        player.Confirm();
        // The active scene's name alone is not enough; the loader must also report that it is
        // done.
        ASSERT_TRUE(
            game.RunUntil([] { return Scenes().Active().Name() == SceneName::City && !LoadSceneAcync::IsLoading(); }));
        game.RunFor(1.0f);
        player.SkipCutscene();
        // The long limit is for the touch player, who cannot skip the cut-scene and has to sit
        // through it.
        ASSERT_TRUE(game.RunUntil([] { return TutorialManager::Instance()->CurrentIndex() == 0; }, 60.0f));
        game.RunFor(0.5f);
        EXPECT_TRUE(IsShown(Phrase("tutorial.title")));
        // Tried while the first step is still open, since the total has to stay at zero during the
        // tutorial.
        ThrillManager::AddThrillFor(5.0f);
        EXPECT_EQ(ThrillManager::Instance()->CurrentThrill, 0.0f) << "no thrill while learning";

        player.Walk(true);
        EXPECT_TRUE(game.RunUntil([] { return TutorialManager::Instance()->CurrentIndex() == 1; }, 3.0f));
        player.Walk(false);
        game.RunFor(0.3f);
        player.Jump();
        // Read straight after the jump, without more waiting: the frames spent inside the press
        // must be enough to advance the step.
        EXPECT_EQ(TutorialManager::Instance()->CurrentIndex(), 2);
        game.RunFor(1.0f);

        // The human form has to be on before the walk begins, as this step is played by walking in
        // that form.
        player.HoldHuman(true);
        player.Walk(true);
        EXPECT_TRUE(game.RunUntil([] { return TutorialManager::Instance()->CurrentIndex() == 3; }, 3.0f));
        player.Walk(false);
        player.HoldHuman(false);
        game.RunFor(1.0f);

        player.Attack();
        EXPECT_EQ(TutorialManager::Instance()->CurrentIndex(), 4);
        game.RunFor(1.0f);

        // The neck must have a target before its button goes down, or the last step could not be
        // completed.
        ASSERT_TRUE(AimAtAWall(game));
        player.HoldNeck();
        EXPECT_TRUE(game.RunUntil([] { return !TutorialManager::IsPlayingTutorial(); }, 3.0f));
        // The default is false, so a key that was never written fails the check too.
        EXPECT_TRUE(SaveStore().Load(SaveKeyUtility::TutorialDone, false));
        game.RunFor(6.0f);
        EXPECT_FALSE(IsShown(Phrase("tutorial.title")));
    }
}

TEST(Tutorial, ItsPanelKeepsToTheSideAndEveryStepReadsInEveryLanguage)
{
    for (const bool isPhone : {false, true}) {
        PlayerGame game({.isNewcomer = true, .isPhone = isPhone});
        game.RunFor(1.0f);
        game.Tap("Menu");
        ASSERT_TRUE(game.RunUntil([] { return TutorialManager::Instance()->CurrentIndex() == 0; }, 60.0f));
        game.RunFor(1.0f);
        // The panel that is measured lies two levels above the list of steps.
        const SceneObject& list = TutorialManager::Instance()->content->Object();
        const ScreenRect panel = ScreenRectOf(*list.Parent()->Parent());
        // The rectangle's size is multiplied by the lengths of its axes, so that any scaling
        // counts in the size on screen.
        const Vec2 size = panel.size * Vec2(Length(panel.xAxis), Length(panel.yAxis));
        // A tenth of a 1280 by 720 screen is 92,160 square units.
        EXPECT_LT(size.x * size.y, 0.1f * 1280 * 720) << "phone " << isPhone;
        // Holds when the panel's outer edge is within 40 units of the left or right side. A panel
        // 300 wide needs its centre more than 450 from the middle, for example left of x = 190,
        // which puts its left edge left of 40.
        EXPECT_GT(std::abs(panel.Centre().x - 640), 640 - size.x * 0.5f - 40) << "against a side, phone " << isPhone;

        constexpr float smallest = 17.0f; ///< Canvas units: below this a step is hard to read at a glance.
        for (const char* language : {"en", "hi", "id", "ja", "ko", "th", "vi", "zh-Hans", "zh-Hant"}) {
            ASSERT_TRUE(SetPhraseLanguage(language));
            for (const Text* label : list.GetAllInChildren<Text>()) {
                // Labels without a phrase do not change with the language and are passed over.
                if (label->phrase.empty())
                    continue;
                const TextLayout laid = LayOutText({label->Shown(), ScreenRectOf(label->Object()).size, label->fontSize,
                                                    label->alignment, label->wraps, true});
                // Compares the size the layout arrived at, not the one the label asked for, so
                // text that had to shrink to fit is noticed.
                EXPECT_GE(laid.fontSize, smallest) << language << " " << label->phrase;
            }
        }
        // Puts English back, so that the next pass does not start in the last language of the
        // list.
        ASSERT_TRUE(SetPhraseLanguage("en"));
    }
}

} // namespace
} // namespace vorrel
