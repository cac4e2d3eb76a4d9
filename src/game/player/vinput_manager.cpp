#include "game/player/vinput_manager.h"

#include "engine/platform/screen.h"
#include "game/audio/sound_manager.h"
#include "game/core/data_asset_registry.h"
#include "game/core/input_utility.h"
#include "game/core/save_key_utility.h"
#include "game/core/scene_changer.h"
#include "game/core/scene_name.h"
#include "game/core/time_scale_manager.h"
#include "game/player/attack/vattack.h"
#include "game/player/checkers/vtreasure_checker.h"
#include "game/player/equipment/vequip_checker.h"
#include "game/player/health/vstatus.h"
#include "game/player/neck/head_controller.h"
#include "game/player/vorrel_manager.h"
#include "game/world/cutscenes/city_timeline_manager.h"
#include "game/world/enemy_editor_manager.h"
#include "game/world/zones/zone_manager.h"

namespace vorrel {
namespace {

constexpr RealSeconds inputStop{0.1f};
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
    PlayHaptic(type);
}

void VInputManager::PressedRetryButton()
{
    SaveKeyUtility::ForgetEquipment();
    SceneChanger::Load(SceneName::City);
}

void VInputManager::PressedTitleButton()
{
    SaveKeyUtility::ForgetEquipment();
    SceneChanger::Load(SceneName::Title);
}

void VInputManager::OnFirstFrame()
{
    d = VorrelManager::Instance();
}

void VInputManager::OnDisabled()
{
    ShowCursor(true); // The next scene may have nobody to set it free.
}

void VInputManager::UpdateInput()
{
    if (!d || !IsEnableInput)
        return;
    Check_Cursor();
    if (Check_Dead())
        return;
    Check_GameFinished();
    if (Check_Timeline())
        return;
    Check_AttackFinish();
    if (TimeScaleManager::TimeScale() == 0.0f)
        return;
    if (!Check_Zone())
        Check_VORREL();
}

void VInputManager::Check_Cursor()
{
    if (!SaveKeyUtility::IsNotPhone())
        return;
    const bool isNeeded = IsDead() || EnemyEditorManager::IsOpen(); // For the buttons of their panels.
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

bool VInputManager::Check_Zone()
{
    return InputUtility::GetButtonDown("Mount") && ZoneManager::LoadZoneScnene();
}

void VInputManager::Check_VORREL()
{
    HeadController& head = *d->HeadControllerScript;
    if (InputUtility::GetButtonDown("Jump")) {
        head.GetButtonDown_Jump();
        d->VAttackScript->GetButtonUp_Attack(true);
    }
    if (Check_Mount())
        return;
    if (!head.CanHeadLong())
        return;
    if (InputUtility::GetButtonDown("Neck"))
        head.GetButtonDown_Neck();
    if (InputUtility::GetButtonUp("Neck"))
        head.GetButtonUp_Neck();
    if (InputUtility::GetButtonDown("Attack")) {
        const bool isGunWorn = d->VEquipCheckerScript && d->VEquipCheckerScript->GetButtonDown_Attack();
        if (!isGunWorn)
            d->VAttackScript->GetButtonDown_Attack();
    }
}

bool VInputManager::Check_Mount()
{
    VEquipChecker* equipment = d->VEquipCheckerScript.Get();
    if (!equipment)
        return false;
    if (InputUtility::GetButtonDown("Mount")) {
        isMountUsed =
            (d->VTreasureChecker && d->VTreasureChecker->GetButtonDown_Mount()) || equipment->GetButtonDown_Mount();
        if (isMountUsed)
            return true;
    }
    // A hold that began by taking something drops nothing.
    if (InputUtility::GetButton("Mount") && !isMountUsed)
        equipment->GetButton_Mount();
    if (InputUtility::GetButtonUp("Mount")) {
        isMountUsed = false;
        equipment->GetButtonUp_Mount();
    }
    return false;
}

bool VInputManager::IsDead() const
{
    return VorrelManager::StateEquals(VSTATE::Dead) || d->VStatusScript->DeerHP <= 0.0f;
}

} // namespace vorrel
