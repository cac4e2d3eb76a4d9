#include "game/player/vinput_manager.h"

#include "engine/platform/screen.h"
#include "game/audio/sound_manager.h"
#include "game/core/data_asset_registry.h"
#include "game/core/input_utility.h"
#include "game/core/save_key_utility.h"
#include "game/core/scene_changer.h"
#include "game/core/scene_name.h"
#include "game/core/settings_manager.h"
#include "game/core/time_scale_manager.h"
#include "game/mechanisms/switches/key_manager.h"
#include "game/player/attack/vattack.h"
#include "game/player/checkers/vgrab_checker.h"
#include "game/player/checkers/vtreasure_checker.h"
#include "game/player/equipment/vequip_checker.h"
#include "game/player/health/vstatus.h"
#include "game/player/neck/head_controller.h"
#include "game/player/riding/vrider.h"
#include "game/player/vbread.h"
#include "game/player/vorrel_manager.h"
#include "game/services/ad_manager.h"
#include "game/ui/menus/menu_manager.h"
#include "game/ui/menus/settings_gui_manager.h"
#include "game/world/cutscenes/city_timeline_manager.h"
#include "game/world/enemy_editor_manager.h"
#include "game/world/era_manager.h"
#include "game/world/zones/zone_manager.h"

namespace vorrel {
namespace {

constexpr RealSeconds inputStop{0.1f};
constexpr RealSeconds menuDelay{2.0f}; ///< So that the press that started the scene cannot open the menu.
constexpr float volumeUnderCursor = 0.5f;

void ShowCursor(bool isShown)
{
    Screen().isCursorVisible = isShown;
    Screen().isCursorLocked = !isShown;
}

} // namespace

void VInputManager::InputStopMoment()
{
    if (VInputManager* dispatcher = Instance())
        dispatcher->InputStopOneFrame();
}

void VInputManager::InputStopOneFrame()
{
    if (!VorrelManager::Instance() || !IsEnableInput)
        return;
    IsEnableInput = false;
    After(inputStop, [this] { IsEnableInput = true; });
}

void VInputManager::VibrateMobile(HapticType type)
{
    if (const Settings* settings = SettingsManager::VSettings(); settings && settings->Vibration)
        PlayHaptic(type);
}

void VInputManager::PressedRetryButton()
{
    SaveKeyUtility::ForgetEquipment();
    if (AdManager* ads = AdManager::Instance())
        ads->ShowInterstitial();
    SceneChanger::Load(SceneName::City);
}

void VInputManager::PressedRetryButton_WithW()
{
    if (AdManager* ads = AdManager::Instance())
        ads->ShowReward(RewardType::Equip);
}

void VInputManager::PressedTitleButton()
{
    SaveKeyUtility::ForgetEquipment();
    SceneChanger::Load(SceneName::Title);
}

void VInputManager::OnFirstFrame()
{
    d = VorrelManager::Instance();
    After(menuDelay, [this] { isEnableMenu = true; });
}

void VInputManager::OnDisabled()
{
    ShowCursor(true); // The next scene may have nobody to set it free.
}

void VInputManager::UpdateInput()
{
    if (!d || !IsEnableInput || EraManager::IsTravering())
        return;
    Check_Cursor();
    if (Check_Dead())
        return;
    Check_GameFinished();
    if (Check_Timeline())
        return;
    Check_AttackFinish();
    Check_HumanFinish();
    if (Check_Settings() || Check_Menu())
        return;
    if (TimeScaleManager::TimeScale() == 0.0f)
        return;
    if (Check_Zone())
        return;
    Check_VORREL();
    Check_BreadFinish();
}

void VInputManager::Check_Cursor()
{
    if (!SaveKeyUtility::IsNotPhone())
        return;
    // For the buttons of their panels.
    const bool isNeeded = IsDead() || EnemyEditorManager::IsOpen() || MenuManager::IsOpen() ||
                          SettingsGUIManager::IsOpen() || KeyManager::IsOpen() || AdManager::IsOpen();
    ShowCursor(isNeeded);
    SoundManager::VolumeChange(ConstantScriptable::Sound_Master, isNeeded ? volumeUnderCursor : 1.0f);
}

bool VInputManager::Check_Dead()
{
    if (!IsDead())
        return false;
    if (InputUtility::GetButtonDown("Menu"))
        SceneChanger::Reload();
    return true;
}

void VInputManager::Check_GameFinished()
{
    if (IsGameFinished && InputUtility::GetButtonDown("Menu"))
        SceneChanger::Reload();
}

bool VInputManager::Check_Timeline()
{
    CityTimelineManager* cutscenes = CityTimelineManager::Instance();
    if (!cutscenes || !cutscenes->IsTimelinePlaying())
        return false;
    if (InputUtility::GetButtonDown("Menu"))
        cutscenes->SkipTimeline();
    return true;
}

void VInputManager::Check_AttackFinish()
{
    const bool isHeld = InputUtility::GetButton("Attack");
    if (std::exchange(isAttacking, isHeld) && !isHeld)
        d->AttackFinish();
}

void VInputManager::Check_HumanFinish()
{
    // The human form lasts only while Human is held.
    if (!VorrelManager::StateEquals(VSTATE::Human) || InputUtility::GetButton("Human"))
        return;
    d->BecomeDeerFrom(VSTATE::Human);
    // A greeting may keep the human form, but the hand lets go all the same.
    if (d->VGrabCheckerScript)
        d->VGrabCheckerScript->DontGrab();
}

bool VInputManager::Check_Settings()
{
    if (!SettingsGUIManager::IsOpen())
        return false;
    if (InputUtility::GetButtonDown("Menu"))
        SettingsGUIManager::DoSettings(false);
    return true;
}

bool VInputManager::Check_Menu()
{
    if (!isEnableMenu || !MenuManager::Instance() || !InputUtility::GetButtonDown("Menu"))
        return false;
    MenuManager::DoMenu(!MenuManager::IsOpen());
    return true;
}

bool VInputManager::Check_Zone()
{
    return InputUtility::GetButtonDown("Mount") && ZoneManager::LoadZoneScnene();
}

void VInputManager::Check_VORREL()
{
    HeadController& head = *d->HeadControllerScript;
    VRider* rider = d->VRiderScript.Get();
    if (InputUtility::GetButtonDown("Jump")) {
        head.GetButtonDown_Jump();
        if (rider)
            rider->GetButtonDown_Jump();
        d->VAttackScript->GetButtonUp_Attack(true);
    }
    if (Check_Mount())
        return;
    if (VorrelManager::StateEquals(VSTATE::Ride) && rider) {
        rider->Update_Rider(VorrelManager::MoveInput());
        if (InputUtility::GetButtonDown("Attack"))
            rider->GetButtonDown_Attack();
        return;
    }
    if (VorrelManager::StateEquals(VSTATE::Human)) {
        if (InputUtility::GetButtonDown("Attack"))
            d->VAttackScript->GetButtonDown_Attack();
        return;
    }
    if (!head.CanHeadLong())
        return;
    if (InputUtility::GetButtonDown("Neck"))
        head.GetButtonDown_Neck();
    if (InputUtility::GetButtonUp("Neck"))
        head.GetButtonUp_Neck();
    if (VorrelManager::StateEquals(VSTATE::Normal) && InputUtility::GetButtonDown("Human")) {
        d->BecomeHuman();
        if (d->VGrabCheckerScript)
            d->VGrabCheckerScript->GetButtonDown_Human();
    }
    if (InputUtility::GetButtonDown("Attack")) {
        const bool isGunWorn = d->VEquipCheckerScript && d->VEquipCheckerScript->GetButtonDown_Attack();
        if (!isGunWorn)
            d->VAttackScript->GetButtonDown_Attack();
    }
}

bool VInputManager::Check_Mount()
{
    VEquipChecker* equipment = d->VEquipCheckerScript.Get();
    if (InputUtility::GetButtonDown("Mount")) {
        // Offered in turn: a chest, something to wear, something to ride.
        VRider* rider = d->VRiderScript.Get();
        isMountUsed = (d->VTreasureChecker && d->VTreasureChecker->GetButtonDown_Mount()) ||
                      (equipment && equipment->GetButtonDown_Mount()) || (rider && rider->GetButtonDown_Mount());
        if (isMountUsed)
            return true;
    }
    if (!equipment)
        return false;
    // A hold that began by taking something drops nothing.
    if (InputUtility::GetButton("Mount") && !isMountUsed)
        equipment->GetButton_Mount();
    if (InputUtility::GetButtonUp("Mount")) {
        isMountUsed = false;
        equipment->GetButtonUp_Mount();
    }
    return false;
}

void VInputManager::Check_BreadFinish()
{
    if (InputUtility::GetButtonDown("Neck") && d->VBreadScript)
        d->VBreadScript->BreadChangeFinish();
}

bool VInputManager::IsDead() const
{
    return VorrelManager::StateEquals(VSTATE::Dead) || d->VStatusScript->DeerHP <= 0.0f;
}

} // namespace vorrel
