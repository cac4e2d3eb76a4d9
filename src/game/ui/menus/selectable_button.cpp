#include "game/ui/menus/selectable_button.h"

#include "game/audio/sound_manager.h"
#include "game/core/input_utility.h"
#include "game/ui/menus/selectable_button_manager.h"

namespace vorrel {

void SelectableButton::Select()
{
    if (selectedMark)
        selectedMark->SetActive(true);
}

void SelectableButton::Deselect()
{
    if (selectedMark)
        selectedMark->SetActive(false);
}

void SelectableButton::OnPointerEnter()
{
    if (SelectableButtonManager* manager = SelectableButtonManager::Instance())
        manager->Change(*this);
    IsPointerIn = true;
}

void SelectableButton::OnPointerExit()
{
    IsPointerIn = false;
}

void SelectableButton::UpdateInput()
{
    // A click arrives through the Button, so that a finger, which never hovers, confirms what it taps.
    if (InputUtility::GetButtonDown("Jump"))
        Confirm();
}

void SelectableButton::Confirm()
{
    SoundManager::PlaySound(SoundIndex::MenuSelect);
    ChoosedEvent();
}

Button* SelectableButton::button() const
{
    return Object().Get<Button>();
}

void SelectableButton::OnCreated()
{
    Button* own = button();
    if (!own)
        return;
    own->clicked.Add(*this, [this] {
        // What is confirmed is always what is shown as chosen.
        if (SelectableButtonManager* manager = SelectableButtonManager::Instance())
            manager->Change(*this);
        Confirm();
    });
}

} // namespace vorrel
