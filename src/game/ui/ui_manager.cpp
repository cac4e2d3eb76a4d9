/*
 * Switches the HUD's elements as the player enters and leaves zones, and keeps the touch buttons
 * in step with them. OnCreated puts the elements in their hidden starting state; ZoneButtonActive
 * then clears the previous zone's notices and prompts before it picks those of the new one.
 */
#include "game/ui/ui_manager.h"

#include "game/core/data_asset_registry.h"
#include "game/core/save_key_utility.h"
#include "game/player/vbread.h"
#include "game/ui/touch/touch_button_manager.h"

namespace vorrel {

void UIManager::CanvasEnabled(bool enabled)
{
    if (UIManager* hud = Instance())
        hud->Object().Get<Canvas>()->SetEnabled(enabled);
    if (TouchButtonManager* touch = TouchButtonManager::Instance()) {
        touch->AllButtonSetActive(enabled);
        // Hidden buttons are also finished, so that none stays held or switched on while the HUD
        // is away.
        if (!enabled)
            touch->FinishAll();
    }
}

void UIManager::ZoneButtonActive(bool active, ZoneType zone)
{
    // These notices are used unchecked, so the scene must assign all three.
    for (const Ref<UIAnimation>& notice : {CautionZone_Reset, WaitProduct, EnemyEditorVoice})
        notice->SetActive(false);
    ShowZonePrompt(ZoneType::Other);

    // The locked editor gets its notice alone: this returns before a prompt is shown or the touch
    // buttons are changed.
    if (zone == ZoneType::EnemyEditor && !SaveKeyUtility::IsReachedLV_B()) {
        EnemyEditorVoice->SetActive(true);
        return;
    }
    if (zone == ZoneType::Bread && VBread::IsPlayerBread())
        return;
    if (zone == ZoneType::Othello || zone == ZoneType::AnimalPuzzle || zone == ZoneType::BossDeer)
        CautionZone_Reset->SetActive(true);
    if (zone == ZoneType::TimeTravel)
        WaitProduct->SetActive(true);

    Log("ゾーンアクティブ{}", active ? "True" : "False");
    if (active)
        ShowZonePrompt(zone);
    // At most one of the three buttons is on. Entering ShowingFish turns on Key and turns off
    // Bread and Go; with active false all three go off.
    if (TouchButtonManager* touch = TouchButtonManager::Instance()) {
        const bool isShowing = zone == ZoneType::ShowingFlight || zone == ZoneType::ShowingBoots ||
                               zone == ZoneType::ShowingLA || zone == ZoneType::ShowingFish;
        const bool isBread = zone == ZoneType::Bread;
        touch->ButtonSetActive_Action(active && isShowing, TouchButtonManager::Key);
        touch->ButtonSetActive_Action(active && isBread, TouchButtonManager::Bread);
        touch->ButtonSetActive_Action(active && !isShowing && !isBread, TouchButtonManager::Go);
    }
}

void UIManager::OnCreated()
{
    SceneSingleton::OnCreated();
    // Comes after the base class's set-up, as CanvasEnabled finds this HUD through Instance().
    CanvasEnabled(DataAssetRegistry::VORRELSetting().UIActive);

    // Deactivates the objects directly: UIAnimation::SetActive would slide them out in view.
    for (const Ref<UIAnimation>& element :
         {DiedPanel, EnemyEditorVoice, TargetRobo, CamDistanceButton, CautionZone_Reset, CautionZone_Dog, WaitProduct})
        element->Object().SetActive(false);
    for (const Ref<UIAnimation>& button : {JumpButton, UpDownButton}) {
        if (button)
            button->Object().SetActive(false);
    }
    for (SceneObject* mark : MissileTargetParent->Children())
        mark->SetActive(false);
    EnemyEditorParent->SetActive(false);
    ShowZonePrompt(ZoneType::Other);
}

// Shows the prompt of one zone and hides the rest. Other clears them all as long as the map has no
// entry for it.
void UIManager::ShowZonePrompt(ZoneType zone)
{
    for (const auto& [promptZone, prompt] : zonePrompts)
        prompt->SetActive(promptZone == zone);
}

} // namespace vorrel
