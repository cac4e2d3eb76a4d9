/*
 * Ties a panel's visibility to its place in the manager's list: Open sets the alpha to 1 and lists
 * the buttons, Close sets it to 0 and removes them.
 */
#include "game/ui/menus/selectable_button_parent.h"

#include "game/ui/menus/selectable_button_manager.h"

namespace vorrel {

void SelectableButtonParent::Open()
{
    canvasGroup().alpha = 1.0f;
    Setup();
}

void SelectableButtonParent::Close()
{
    canvasGroup().alpha = 0.0f;
    ClearButtons();
}

bool SelectableButtonParent::IsOpen() const
{
    const CanvasGroup* group = Object().Get<CanvasGroup>();
    // The exact comparison works because Open writes exactly 1; a half-faded panel counts as
    // closed.
    return group && group->alpha == 1.0f;
}

void SelectableButtonParent::ClearButtons()
{
    SelectableButtonManager::RemoveButtons(SelectableButtonList);
}

CanvasGroup& SelectableButtonParent::canvasGroup()
{
    return Object().GetOrAdd<CanvasGroup>();
}

void SelectableButtonParent::Setup()
{
    if (SelectableButtonList.empty()) {
        for (SelectableButton* button : Object().GetAllInChildren<SelectableButton>(Inactive::Include))
            SelectableButtonList.emplace_back(button);
    }
    SelectableButtonManager::SetupButton(SelectableButtonList);
}

} // namespace vorrel
