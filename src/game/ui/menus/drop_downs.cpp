/*
 * Keeps the list of button pictures in step with the ControllerManager. The player's pick goes
 * through Change to the manager, while ChangeCTRL starts Refresh, which rebuilds the options, the
 * value and the caption. The list is registered with the manager only while enabled. VDropDown is
 * independent: it just unfolds its buttons and writes a label.
 */
#include "game/ui/menus/drop_downs.h"

#include "engine/base/enum_names.h"
#include "engine/base/log.h"

namespace vorrel {

void ControllerDropDown::OnCreated()
{
    if (auto* list = Object().Get<Dropdown>())
        list->changed.Add(*this, &ControllerDropDown::Change);
}

void ControllerDropDown::Change(int index)
{
    // The list's own words show until the refresh gives the caption its phrase again.
    if (auto* list = Object().Get<Dropdown>(); list && list->caption)
        list->caption->phrase.clear();
    if (ControllerManager* manager = ControllerManager::Instance();
        manager && index >= 0 && index <= int(CTRLType::PS4))
        manager->ChangeCTRL(CTRLType(index));
}

void ControllerDropDown::ChangeCTRL(CTRLType ctrl)
{
    StartRoutine(Refresh(ctrl));
}

Routine ControllerDropDown::Refresh(CTRLType ctrl)
{
    co_await NextFrame{};
    auto* list = Object().Get<Dropdown>();
    if (!list)
        co_return;
    list->options.clear();
    // The map runs in ascending order of CTRLType. Change and SetValue use the type's number as
    // the index, so the map needs an entry for each type from 0 up, even one with a null text.
    for (const auto& [type, text] : CTRLTexts)
        list->options.push_back(text ? text->Shown() : std::string(EnumName(type)));
    Log("ControllerDropDown {}", EnumName(ctrl));
    list->SetValue(int(ctrl));
    // By its phrase, so that the caption follows a change of language while the panel is open.
    if (list->caption && CTRLTexts.contains(ctrl) && CTRLTexts[ctrl])
        list->caption->phrase = CTRLTexts[ctrl]->phrase;
}

void ControllerDropDown::OnEnabled()
{
    if (ControllerManager* manager = ControllerManager::Instance()) {
        manager->ControllerDropDowns.emplace_back(this);
        // Catches up with a choice made while the list was disabled and unregistered.
        ChangeCTRL(manager->CurrentCTRL);
    }
}

void ControllerDropDown::OnDisabled()
{
    if (ControllerManager* manager = ControllerManager::Instance())
        std::erase(manager->ControllerDropDowns, Ref<ControllerDropDown>(this));
}

void VDropDown::Pressed()
{
    if (buttonPanrent)
        buttonPanrent->SetActive(true);
}

void VDropDown::SetValue(int index)
{
    if (label && index >= 0 && index < int(labels.size()))
        label->text = labels[std::size_t(index)];
    // The buttons fold away even when the index has no label.
    if (buttonPanrent)
        buttonPanrent->SetActive(false);
}

} // namespace vorrel
