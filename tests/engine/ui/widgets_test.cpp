/*
 * Drives buttons, sliders, toggles, dropdowns and scroll views with simulated pointer input and
 * checks what they report. The fixture's Drag feeds a press, a move and a release with one frame
 * after each, because the widgets handle input as frames run. Clicks go through it as well, as
 * drags that stay in place.
 */
#include "content/screens/controls.h"
#include "drive/screen_texts.h"
#include "engine/input/input_state.h"
#include "engine/platform/screen.h"
#include "support/test_world.h"

namespace vorrel {
namespace {

using namespace ui;
using testing::ElementsAre;

class Widgets : public testing::Test {
protected:
    static constexpr Vec2 inside{100, 25};

    /// From one place to another and let go; with the mouse unless a finger is asked for.
    void Drag(const Vec2& from, const Vec2& to, bool withFinger = false)
    {
        for (const auto& [position, isDown] : {std::pair{from, true}, {to, true}, {to, false}}) {
            FeedPointer(position, isDown, withFinger);
            world.RunFrames();
        }
    }

    void Click(const Vec2& position) { Drag(position, position); }

    TestWorld world;
    SceneObject& canvas = MakeCanvas(NewObject("Canvas"), Depth::Hud);
    const Place place = At(anchor::topLeft, {}, {200, 50});
    int clicks = 0;
};

TEST_F(Widgets, OnlyTheFrontmostTakesAClickAndTheGameDoesNotSeeIt)
{
    Input().Bind("Attack", {.mouseButtons = {MouseButton::Left}});
    // The interface has to react even while game time stands still.
    Time().SetScale(0.0f);
    AddIconButton(canvas, "Back", place, nullptr).clicked.Add([] { ADD_FAILURE(); });
    AddIconButton(canvas, "Front", place, nullptr).clicked.Add([&] { ++clicks; });

    Click(inside);
    EXPECT_FALSE(Input().Button("Attack").wentUp);
    Drag(inside, inside, true);
    EXPECT_EQ(clicks, 2);

    // Neither a press that ends elsewhere nor a release that began elsewhere is a click, so the
    // count stays at 2.
    Drag(inside, {600, 400});
    Drag({600, 400}, inside);
    Screen().isCursorLocked = true;
    Click(inside);
    Screen().isCursorLocked = false;
    // Fully transparent, and still it takes the click away from the buttons beneath.
    AddCover(canvas, "Cover", Color::Clear());
    Click(inside);
    EXPECT_EQ(clicks, 2);
}

TEST_F(Widgets, ReportWhatThePlayerChangesButNotWhatCodeDoes)
{
    std::vector<float> changes;
    Slider& slider = AddSlider(canvas, "Slider", place);
    Toggle& toggle = AddToggle(canvas, "Toggle", At(anchor::topLeft, {300, 0}, {50, 50}));
    Dropdown& dropdown = AddDropdown(canvas, "Dropdown", At(anchor::topLeft, {400, 0}, {200, 50}), {"a", "b", "c"});
    slider.changed.Add([&](float value) { changes.push_back(value); });
    toggle.changed.Add([&](bool isOn) { changes.push_back(isOn); });
    dropdown.changed.Add([&](int index) { changes.push_back(float(index)); });
    // Values set by code reach no listener, so none of these three shows up in the list of
    // changes.
    slider.SetValue(0.9f);
    toggle.SetOn(true);
    dropdown.SetValue(1);

    // The press at 100 of 200 gives 0.5, and the pull past the right end gives 1.0.
    Drag(inside, {900, 300});
    Click({325, 25});
    Click({500, 25});
    Click({325, 25}); // It only folds the list.
    EXPECT_FALSE(IsShown("c"));
    // The list was folded by the click before, so it has to be opened again before "c" can be
    // found.
    Click({500, 25});
    Click(FindText("c").value());
    EXPECT_THAT(changes, ElementsAre(0.5f, 1.0f, 0.0f, 2.0f));
    EXPECT_FALSE(IsShown("b"));
}

TEST_F(Widgets, AScrollViewTakesOverDragsAndHidesWhatIsOutsideIt)
{
    ScrollView& view = AddScrollView(canvas, "View", At(anchor::topLeft, {}, {200, 100}));
    view.content->size.y = 300;
    AddIconButton(view.content->Object(), "Tall", Filling(), nullptr).clicked.Add([&] { ++clicks; });

    // The content is 300 high and reaches this point, but the view ends at 100, so the button must
    // not take the click.
    Click({100, 200});
    // The finger moves up by 70 and the content follows. The button it pressed loses its click to
    // the scrolling.
    Drag({100, 90}, {100, 20}, true);
    EXPECT_FLOAT_EQ(view.Offset(), 70.0f);
    EXPECT_EQ(clicks, 0);

    Click(inside);
    Input().FeedWheel(-50.0f);
    world.RunFrames();
    // The wheel stops at the end of the content: 300 - 100 = 200.
    EXPECT_FLOAT_EQ(view.Offset(), 200.0f);
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace vorrel
