/*
 * Keeps one list of buttons shared by the open panels and an index into it, and hands each frame's
 * input to the button at that index. SetupButton and RemoveButtons edit the list and then settle
 * the choice, while the overloads of Change move it, deselecting the old button before selecting
 * the new one. OnFrame drives the rest: pointer changes first, then the chosen button's input,
 * then the stick. The static functions look the instance up themselves and do nothing, or return 0
 * or false, without one.
 */
#include "game/ui/menus/selectable_button_manager.h"

#include "game/audio/sound_manager.h"
#include "game/core/stick_input_manager.h"

namespace vorrel {

int SelectableButtonManager::CurrentButtonIndex()
{
    // Zero means either the first button or no manager, so Change(bool) asks ExistButtons before
    // it relies on this.
    const SelectableButtonManager* manager = Instance();
    return manager ? manager->currentButtonIndex : 0;
}

bool SelectableButtonManager::ExistButtons()
{
    const SelectableButtonManager* manager = Instance();
    return manager && !manager->SelectableButtonList.empty();
}

void SelectableButtonManager::SetupButton(const std::vector<Ref<SelectableButton>>& list)
{
    SelectableButtonManager* manager = Instance();
    if (!manager)
        return;
    // A panel opened twice keeps one entry for each of its buttons.
    std::vector<Ref<SelectableButton>> added;
    for (const Ref<SelectableButton>& button : list) {
        if (!button || std::ranges::find(manager->SelectableButtonList, button) != manager->SelectableButtonList.end())
            continue;
        button->Deselect();
        manager->SelectableButtonList.push_back(button);
        added.push_back(button);
    }
    // The new buttons sit together at the end of the list, so its size less their number is the
    // index of the first: three listed and two added give 5 - 2 = 3.
    if (added.empty())
        return; // Nothing new to choose, so the choice stays where it was.
    // The chosen button is the one that shows as chosen: the new panel's first.
    Change(int(manager->SelectableButtonList.size() - added.size()));
}

void SelectableButtonManager::RemoveButtons(const std::vector<Ref<SelectableButton>>& list)
{
    SelectableButtonManager* manager = Instance();
    if (!manager)
        return;
    // Empty references are dropped as well, whichever panel they came from.
    const auto removed = std::erase_if(manager->SelectableButtonList, [&list](const Ref<SelectableButton>& button) {
        return !button || std::ranges::find(list, button) != list.end();
    });
    // A panel that had nothing listed, such as one closed twice, must not move the choice of
    // another panel.
    if (removed == 0)
        return;
    // Back to the first button that is left, shown as chosen, so that a confirm never goes to an unmarked one.
    for (const Ref<SelectableButton>& button : manager->SelectableButtonList)
        button->Deselect();
    manager->currentButtonIndex = 0;
    if (!manager->SelectableButtonList.empty())
        manager->SelectableButtonList.front()->Select();
}

// Takes the index as it is, without wrapping. Callers cast to int because a size or an iterator
// difference would be ambiguous between this overload and the bool one.
void SelectableButtonManager::Change(int index)
{
    SelectableButtonManager* manager = Instance();
    if (!ExistButtons())
        return;
    if (SelectableButton* current = manager->CurrentSelectedButton())
        current->Deselect();
    manager->currentButtonIndex = index;
    if (SelectableButton* chosen = manager->CurrentSelectedButton())
        chosen->Select();
}

void SelectableButtonManager::Change(bool next)
{
    if (!ExistButtons())
        return;
    SoundManager::PlaySound(SoundIndex::MenuSelect);
    const int count = int(Instance()->SelectableButtonList.size());
    // With four buttons, 3 + 1 = 4 becomes 0 and 0 - 1 = -1 becomes 3. A lone button comes back to
    // itself and is deselected and selected again.
    int index = CurrentButtonIndex() + (next ? 1 : -1);
    if (index >= count)
        index = 0;
    if (index < 0)
        index = count - 1;
    Change(index);
}

// A button that is not in the list leaves the choice unchanged.
void SelectableButtonManager::Change(SelectableButton& button)
{
    const auto found = std::ranges::find(SelectableButtonList, &button, &Ref<SelectableButton>::Get);
    if (found != SelectableButtonList.end())
        Change(int(found - SelectableButtonList.begin()));
}

SelectableButton* SelectableButtonManager::CurrentSelectedButton() const
{
    if (currentButtonIndex < 0 || currentButtonIndex >= int(SelectableButtonList.size())) {
        Log("SelectableButtonListの数がおかしい");
        return nullptr;
    }
    return SelectableButtonList[std::size_t(currentButtonIndex)].Get();
}

void SelectableButtonManager::OnFrame()
{
    if (!ExistButtons())
        return;
    FollowPointer();
    // The step comes after this call, so a button reached with the stick reads its first input in
    // the next frame. The call may also empty the list, which is why Change(bool) tests it again.
    if (SelectableButton* current = CurrentSelectedButton())
        current->UpdateInput();
    if (StickInputManager::IsPressed_LeftStick_Down())
        Change(true);
    if (StickInputManager::IsPressed_LeftStick_Up())
        Change(false);
}

void SelectableButtonManager::FollowPointer()
{
    // Works on a copy, because a pointer handler may open or close a panel and so change the list
    // during the loop.
    const std::vector<Ref<SelectableButton>> buttons = SelectableButtonList;
    for (const Ref<SelectableButton>& button : buttons) {
        const Button* widget = button ? button->button() : nullptr;
        const bool isIn = widget && widget->IsHovered();
        // Handlers run only where the hover state and IsPointerIn disagree. A button without a
        // Button widget counts as not hovered, so it can still get its exit.
        if (isIn && !button->IsPointerIn)
            button->OnPointerEnter();
        else if (!isIn && button->IsPointerIn)
            button->OnPointerExit();
    }
}

} // namespace vorrel
