/*
 * Checks how a shared list of buttons is walked while panels open and close. Opening a panel adds
 * its buttons to the end of the one list that SelectableButtonManager keeps, closing takes them
 * out, and one index into that list marks the chosen button. The fixture creates the manager
 * first; the tests then build panels and read the choice from the marks.
 */
#include "game/ui/menus/selectable_button_manager.h"

#include "game/ui/menus/selectable_button_parent.h"
#include "support/test_world.h"

namespace vorrel {
namespace {

class MenuNavigation : public testing::Test {
protected:
    MenuNavigation() { NewObject("Manager").Add<SelectableButtonManager>(); }

    /// A closed panel with that many buttons, each with its mark.
    static SelectableButtonParent& Panel(int buttons)
    {
        SceneObject& panel = NewObject("Panel");
        for (int i = 0; i < buttons; ++i) {
            auto& button = panel.AddChild("Button").Add<SelectableButton>();
            // The mark is an object of its own under the button, and whether it is active tells
            // the tests if the button is chosen.
            button.selectedMark = button.Object().AddChild("Mark");
        }
        return panel.Add<SelectableButtonParent>();
    }

    static std::vector<bool> Marks(const SelectableButtonParent& panel)
    {
        std::vector<bool> shown;
        for (const SelectableButton* button : panel.Object().GetAllInChildren<SelectableButton>())
            shown.push_back(button->selectedMark->IsActiveSelf());
        return shown;
    }

    static int Listed() { return int(SelectableButtonManager::Instance()->SelectableButtonList.size()); }

    TestWorld world;
};

TEST_F(MenuNavigation, StepsWrapAroundBothEnds)
{
    SelectableButtonParent& panel = Panel(3);
    panel.Open();
    EXPECT_EQ(Marks(panel), (std::vector{true, false, false}));
    // false steps back and true forward. With three buttons, back from 0 gives 2 and forward from
    // 2 gives 0.
    SelectableButtonManager::Change(false);
    EXPECT_EQ(SelectableButtonManager::CurrentButtonIndex(), 2);
    EXPECT_EQ(Marks(panel), (std::vector{false, false, true}));
    SelectableButtonManager::Change(true);
    EXPECT_EQ(SelectableButtonManager::CurrentButtonIndex(), 0);
    EXPECT_EQ(Marks(panel), (std::vector{true, false, false}));
}

TEST_F(MenuNavigation, OpeningAnOpenPanelAgainListsItsButtonsOnce)
{
    SelectableButtonParent& panel = Panel(2);
    panel.Open();
    // Moves off the first button, so that a second Open that reset the choice would show.
    SelectableButtonManager::Change(1);
    panel.Open();
    EXPECT_EQ(Listed(), 2);
    EXPECT_EQ(Marks(panel), (std::vector{false, true})) << "the choice stays where it was";
    panel.Close();
    EXPECT_EQ(Listed(), 0);
}

TEST_F(MenuNavigation, APanelWithoutButtonsChoosesNothing)
{
    SelectableButtonParent& first = Panel(2);
    first.Open();
    SelectableButtonManager::Change(1);
    // An empty panel has nothing to choose, so index and mark stay with the panel opened before.
    Panel(0).Open();
    EXPECT_EQ(SelectableButtonManager::CurrentButtonIndex(), 1);
    EXPECT_EQ(Marks(first), (std::vector{false, true}));
}

TEST_F(MenuNavigation, ASecondPanelAddsToTheEndAndClosingItGoesBackToTheFirstButton)
{
    SelectableButtonParent& first = Panel(2);
    SelectableButtonParent& second = Panel(2);
    first.Open();
    second.Open();
    EXPECT_EQ(Listed(), 4);
    EXPECT_EQ(Marks(second), (std::vector{true, false}));
    // The index counts through the whole list: the first panel holds 0 and 1, so the second
    // panel's first button is 2.
    EXPECT_EQ(SelectableButtonManager::CurrentButtonIndex(), 2) << "what is marked is what a confirm takes";
    // The choice moves on to index 3, which closing the panel removes, so it has to fall back to
    // 0.
    SelectableButtonManager::Change(true);
    second.Close();
    EXPECT_EQ(Listed(), 2);
    EXPECT_EQ(Marks(first), (std::vector{true, false}));
    EXPECT_TRUE(first.IsOpen());
    EXPECT_FALSE(second.IsOpen());
}

} // namespace
} // namespace vorrel
