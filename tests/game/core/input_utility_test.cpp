/*
 * Feeds raw keys, mouse buttons, a virtual pad and pointer presses into the input state, runs
 * frames so that they are taken up, and reads them back through the game's own queries. Button
 * queries report changes between frames, so a press and its release each need a frame of their
 * own. The menu and pointer tests repeat their steps for phone and desktop, or for mouse and
 * finger, with a new world each time so that no held input carries over.
 */
#include "game/core/input_utility.h"

#include "content/input_bindings.h"
#include "content/screens/controls.h"
#include "engine/input/input_state.h"
#include "engine/platform/device.h"
#include "game/core/controller_glyph_switch.h"
#include "game/core/stick_input_manager.h"
#include "support/test_world.h"

namespace vorrel {
namespace {

TEST(InputUtility, EveryButtonAnswersToThePadAndToKeyboardOrMouse)
{
    using Feed = std::function<void(bool)>;
    // A feed keeps just its key or button and looks up the input state when it is called, which
    // lets the table be built before the world exists.
    const auto key = [](Key k) -> Feed { return [k](bool down) { Input().FeedKey(k, down); }; };
    const auto mouse = [](MouseButton b) -> Feed { return [b](bool down) { Input().FeedMouseButton(b, down); }; };
    const auto pad = [](PadButton b) -> Feed { return [b](bool down) { Input().VirtualPad().SetButton(b, down); }; };
    const std::map<std::string, std::vector<Feed>> buttons{
        {"Jump", {key(Key::Space), pad(PadButton::Bottom)}},
        {"Attack", {mouse(MouseButton::Left), pad(PadButton::RightTrigger)}},
        {"Neck", {mouse(MouseButton::Right), pad(PadButton::LeftBumper)}},
        {"Human", {key(Key::LeftShift), pad(PadButton::LeftTrigger)}},
        {"Mount", {key(Key::E), pad(PadButton::Top)}},
        {"Menu", {key(Key::Escape), pad(PadButton::Start)}},
        {"Fire3", {key(Key::LeftCtrl), pad(PadButton::Right)}},
    };
    TestWorld world;
    BindButtons();
    for (const auto& [name, feeds] : buttons) {
        for (const Feed& feed : feeds) {
            feed(true);
            world.RunFrames();
            // Each press is compared with the whole table, so a binding that also sets off another
            // button fails here.
            for (const auto& [other, unused] : buttons)
                EXPECT_EQ(InputUtility::GetButtonDown(other), other == name) << name << " and " << other;
            feed(false);
            world.RunFrames();
            EXPECT_TRUE(InputUtility::GetButtonUp(name) && !InputUtility::GetButton(name)) << name;
        }
    }
}

TEST(InputUtility, KeysWalkOnlyWhileTheStickRests)
{
    TestWorld world;
    Input().FeedKey(Key::W, true);
    Input().FeedKey(Key::D, true);
    Input().VirtualPad().SetRightStick({0, 1});
    world.RunFrames();
    // Two keys held together give full length on both axes; the diagonal is not normalised.
    EXPECT_EQ(InputUtility::LeftStick(), Vec2(1, 1));
    // The right stick's vertical axis is turned round: 1 on the pad reads as -1.
    EXPECT_EQ(InputUtility::RightStick(), Vec2(0, -1));
    // W and D are still held, but even a deflection of 0.01 replaces them, and it is passed on
    // without a dead zone.
    Input().VirtualPad().SetLeftStick({-0.01f, 0});
    world.RunFrames();
    EXPECT_EQ(InputUtility::LeftStick(), Vec2(-0.01f, 0));
}

TEST(MenuInput, FlicksAndGlyphsAreForTheDesktopButTheDPadWorksEverywhere)
{
    for (bool isPhone : {false, true}) {
        TestWorld world;
        Device().isPhone = isPhone;
        std::string flicks;
        // The stick counts as pressed once when it crosses a threshold between 0.4 and 0.6. Going
        // on from -0.6 to -0.9 is the same press, so the desktop trace is ".x." while the phone's
        // stays empty.
        for (float y : {-0.4f, -0.6f, -0.9f}) {
            Input().VirtualPad().SetLeftStick({0, y});
            world.RunFrames();
            flicks += StickInputManager::IsPressed_LeftStick_Down() ? 'x' : '.';
        }
        EXPECT_EQ(flicks, isPhone ? "..." : ".x.");
        Input().VirtualPad().SetButton(PadButton::DPadLeft, true);
        world.RunFrames();
        EXPECT_TRUE(StickInputManager::IsPressed_LeftStick_Left());

        auto& manager = NewObject("Controllers").Add<ControllerManager>();
        const SceneObject& glyphs = Instantiate({"Glyphs", [](SceneObject& root) {
                                                     // The order of the variants matters: the PS4 type
                                                     // shows the third, "p". On a phone neither "keys"
                                                     // nor "p" may be visible after the change.
                                                     root.Add<ControllerGlyphSwitch>().glyphVariants = {
                                                         root.AddChild("keys"), root.AddChild("x"), root.AddChild("p")};
                                                 }});
        manager.ChangeCTRL(CTRLType::PS4);
        EXPECT_FALSE(glyphs.FindChild("keys")->IsActive());
        EXPECT_EQ(glyphs.FindChild("p")->IsActive(), !isPhone);
    }
}

} // namespace
} // namespace vorrel

namespace vorrel {
namespace {

/// What a page that turns on a confirm saw, frame by frame.
class ConfirmWatcher : public Component {
public:
    int confirms = 0;

protected:
    // The bool adds 1 for each frame in which a confirm is reported, so a press reported in two
    // frames would count as 2.
    void OnFrame() override { confirms += InputUtility::GetButtonDown_OK(true); }
};

TEST(InputUtility, AClickOrTapOnAButtonIsTheButtonsAndConfirmsNothingUnderIt)
{
    // The button is 200 by 50 in the top left corner, so this point is its centre; the other point
    // lies outside it, on the cover.
    constexpr Vec2 onButton{100, 25};
    constexpr Vec2 onCover{400, 300};
    for (const auto& [at, withFinger, confirms] :
         {std::tuple{onButton, false, 0}, {onButton, true, 0}, {onCover, false, 1}, {onCover, true, 1}}) {
        TestWorld world;
        SceneObject& canvas = ui::MakeCanvas(NewObject("Canvas"), ui::Depth::Hud);
        ui::AddCover(canvas, "Page Cover", Color::Clear()); // A page that the whole screen turns.
        int clicks = 0;
        ui::AddIconButton(canvas, "Pause", ui::At(anchor::topLeft, {}, {200, 50}), nullptr).clicked.Add([&] {
            ++clicks;
        });
        auto& page = NewObject("Page").Add<ConfirmWatcher>();
        // The press and the release get a frame each, since a click takes both.
        for (const bool isDown : {true, false}) {
            FeedPointer(at, isDown, withFinger);
            world.RunFrames();
        }
        EXPECT_EQ(page.confirms, confirms) << at.x << "," << at.y << (withFinger ? " by finger" : " by mouse");
        // A press goes to exactly one side: on the button it is one click and no confirm, on the
        // cover one confirm and no click.
        EXPECT_EQ(clicks, 1 - confirms);
    }
}

} // namespace
} // namespace vorrel
