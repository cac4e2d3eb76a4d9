/*
 * Checks the on-screen controls from the finger to the virtual pad: a touch on a control's picture
 * works a pad button, and TouchButtonManager decides which controls can be touched. The fixture
 * builds one canvas with the controls, some sharing a place, and the tests feed fingers or switch
 * controls through the manager. Frames have to run after a finger goes down or up before the
 * result is read. The last test steps through the tabs of a MenuBar by key.
 */
#include "game/ui/touch/touch_button_manager.h"

#include "engine/input/input_state.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/core/update_manager.h"
#include "game/ui/menus/menu_bar.h"
#include "support/test_world.h"

namespace vorrel {
namespace {

/// The touch controls of a phone, each a picture in a corner of the screen.
class TouchControlsTest : public testing::Test {
protected:
    TouchControlsTest()
    {
        SceneObject& root = NewObject("Touch");
        root.Add<RectTransform>();
        root.Add<Canvas>();
        controls = root.Add<TouchControls>();
        manager = root.Add<TouchButtonManager>();
        manager->ButtonParent = controls;
        // Jump shares its place and pad button with its ragdoll form, as Dash does with Grab
        // further down, so one of a pair has to give way when the other is shown.
        manager->Button_Jump = Add<TouchButton>(root, {100, 100}, PadButton::Bottom);
        manager->Button_Jump_Ragdoll = Add<TouchButton>(root, {100, 100}, PadButton::Bottom);
        manager->Button_Action = Add<TouchButton>(root, {300, 100}, PadButton::Top);
        manager->Button_Attack = Add<TouchToggle>(root, {500, 100}, PadButton::RightTrigger);
        manager->Button_Dash = Add<TouchToggle>(root, {700, 100}, PadButton::LeftTrigger);
        manager->Button_Grab = Add<TouchToggle>(root, {700, 100}, PadButton::LeftTrigger);
        // Separate textures for each slot let a test tell by pointer which slot's picture the
        // button shows.
        for (int slot = 0; slot < TouchButtonManager::SlotCount; ++slot)
            manager->actionSprites[std::size_t(slot)] = {std::make_shared<Texture>(), std::make_shared<Texture>()};
        world.RunFrames();
    }

    template <class Control>
    static Ref<Control> Add(SceneObject& root, const Vec2& at, PadButton drives)
    {
        // Children are placed from the middle of a 1280 by 720 screen, so (100, 100) becomes
        // (-540, -260).
        SceneObject& object = root.AddChild("Control", {at - Vec2(640, 360), 0.0f});
        object.Add<RectTransform>().size = Vec2(100);
        auto& control = object.Add<Control>();
        control.control = drives;
        control.image = object.Add<Image>();
        return control;
    }

    /// A tap in the middle of a control, in screen pixels from the top left.
    void Tap(const Vec2& at)
    {
        // Fingers count y from the opposite edge to the layout: the control placed at (100, 100)
        // is touched at pixel (100, 620).
        const Vec2 pixel{at.x, 720 - at.y};
        Input().FeedFinger(3, pixel, true);
        world.RunFrames();
        // Down and up need a frame between them, or the press would be over before a control has
        // seen it.
        Input().FeedFinger(3, pixel, false);
        world.RunFrames(2);
    }

    TestWorld world;
    Ref<TouchControls> controls;
    Ref<TouchButtonManager> manager;
};

TEST_F(TouchControlsTest, TheActionButtonShowsTheLastSlotTurnedOnAndGoesWithTheLastSlotOff)
{
    TouchButtonManager& touch = *manager;
    // Taken before any slot is turned on, since a later slot replaces the button's idle picture.
    const TexturePtr designed = touch.Button_Action->idleSprite;
    touch.ButtonSetActive_Action(true, TouchButtonManager::Ride);
    EXPECT_EQ(touch.Button_Action->idleSprite, designed) << "slot 0 keeps the designer's picture";
    touch.ButtonSetActive_Action(true, TouchButtonManager::Gun);
    touch.ButtonSetActive_Action(true, TouchButtonManager::Treasure);
    // Ride and Gun are still on, so the button stays. It also keeps the Treasure picture instead
    // of going back to that of Gun.
    touch.ButtonSetActive_Action(false, TouchButtonManager::Treasure);
    EXPECT_TRUE(touch.Button_Action->IsEnabled);
    EXPECT_EQ(touch.Button_Action->idleSprite, touch.actionSprites[TouchButtonManager::Treasure].idle);
    touch.ButtonSetActive_Action(false, TouchButtonManager::Gun);
    touch.ButtonSetActive_Action(false, TouchButtonManager::Ride);
    EXPECT_FALSE(touch.Button_Action->IsEnabled);
    touch.ButtonSetActive_Action(true, TouchButtonManager::SlotCount); // Outside the list.
    EXPECT_FALSE(touch.Button_Action->IsEnabled);
}

TEST_F(TouchControlsTest, AToggleLatchesUntilTouchedAgainAndIsOffWhenShownAgain)
{
    Tap({500, 100});
    EXPECT_TRUE(manager->Button_Attack->IsOn());
    EXPECT_TRUE(Input().VirtualPad().Button(PadButton::RightTrigger).isHeld);
    Tap({500, 100});
    EXPECT_FALSE(manager->Button_Attack->IsOn());

    // A third tap latches it again, so that hiding has something to clear. A toggle that came back
    // still on would hold its trigger though nobody had touched it since.
    Tap({500, 100});
    manager->Button_Attack->SetAcitive(false);
    manager->Button_Attack->SetAcitive(true);
    EXPECT_FALSE(manager->Button_Attack->IsOn());
}

TEST_F(TouchControlsTest, GrabSwapsWithDashExceptInTheRagdoll)
{
    manager->ButtonSetActive_Grab(true);
    EXPECT_TRUE(manager->Button_Grab->IsEnabled);
    EXPECT_FALSE(manager->Button_Dash->IsEnabled);
    // In the ragdoll neither of the pair is available, and asking for Grab does not change that.
    // Leaving the ragdoll brings Dash back.
    manager->ButtonSetActiove_Ragdoll(true);
    manager->ButtonSetActive_Grab(true);
    EXPECT_FALSE(manager->Button_Grab->IsEnabled);
    EXPECT_FALSE(manager->Button_Dash->IsEnabled);
    manager->ButtonSetActiove_Ragdoll(false);
    EXPECT_TRUE(manager->Button_Dash->IsEnabled);
}

TEST_F(TouchControlsTest, NoControlTakesAFingerWhileBlockedOrHidden)
{
    for (const bool isBlocked : {true, false}) {
        controls->blocked = isBlocked;
        controls->SetShown(isBlocked); // Blocked but shown, then unblocked but hidden.
        // First a short tap, then a finger that stays down on the same jump control, since a plain
        // button can be seen as held only during the touch.
        Tap({100, 100});
        Input().FeedFinger(3, {100, 620}, true);
        world.RunFrames(2);
        EXPECT_FALSE(Input().VirtualPad().Button(PadButton::Bottom).isHeld);
        // Lifted before the next round, so that each round begins with a new touch.
        Input().FeedFinger(3, {100, 620}, false);
        world.RunFrames(2);
    }
    controls->blocked = false;
    controls->SetShown(true);
    // With both obstacles gone the same touch gets through, which shows that the refusals above
    // came from them and not from a finger beside the control.
    Input().FeedFinger(3, {100, 620}, true);
    world.RunFrames(2);
    EXPECT_TRUE(Input().VirtualPad().Button(PadButton::Bottom).isHeld) << "the next frame after";
}

TEST(MenuBar, StepsRoundTheEndsAndShowsOnlyTheChosenPanel)
{
    TestWorld world;
    NewObject("Ticks").Add<UpdateManager>();
    auto& bar = NewObject("Bar").Add<MenuBar>();
    // A tab and its panel belong together by index, so both lists are filled in step.
    for (int i = 0; i < 4; ++i) {
        bar.Buttons.emplace_back(NewObject("Tab").Add<Image>());
        bar.Panels.emplace_back(NewObject("Panel"));
    }
    bar.color_Selected = Color::Hex(0xFF9A2E);
    world.RunFrames();
    // Starts at the last of the four tabs, index 3, so that one step to the right must go round to
    // 0.
    bar.Selected(*bar.Buttons[3]);
    Input().FeedKey(Key::Right, true);
    world.RunFrames();
    // Released after one frame, so that a single press makes a single step.
    Input().FeedKey(Key::Right, false);
    world.RunFrames();
    EXPECT_EQ(bar.CurrentIndex(), 0);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(bar.Panels[std::size_t(i)]->IsActiveSelf(), i == 0);
    EXPECT_EQ(bar.Buttons[0]->color, bar.color_Selected);
}

} // namespace
} // namespace vorrel
