#include "game/player/vorrel_manager.h"

#include "game/audio/bgm_manager.h"
#include "game/audio/sound_manager.h"
#include "game/core/data_asset_registry.h"
#include "game/core/input_utility.h"
#include "game/core/time_scale_manager.h"
#include "game/player/attack/vattack.h"
#include "game/player/camera/cam_target_controller.h"
#include "game/player/camera/speed_effect.h"
#include "game/player/checkers/vgrab_checker.h"
#include "game/player/combat/impact_manager.h"
#include "game/player/combat/pool_manager.h"
#include "game/player/combat/projectile_manager.h"
#include "game/player/equipment/vequip_checker.h"
#include "game/player/health/vhitbox.h"
#include "game/player/health/vstatus.h"
#include "game/player/human/vhuman.h"
#include "game/player/neck/head_controller.h"
#include "game/player/riding/vrider.h"
#include "game/player/slow_devices.h"
#include "game/player/vbread.h"
#include "game/player/vmesh.h"
#include "game/ui/touch/touch_button_manager.h"
#include "game/ui/ui_manager.h"
#include "game/world/zones/zone_manager.h"
#include "kits/puppet/puppet.h"
#include "kits/puppet/puppet_limb.h"

namespace vorrel {
namespace {

/// Over the middle of the world, high enough to see the city come up and low enough to land in about three seconds.
constexpr Vec3 dropPoint{0.0f, 40.0f, 0.0f};
constexpr float pelvisAboveTheFeet = 0.8f; ///< Metres: where a limp body is put so that no limb starts underground.

} // namespace

VSTATE VorrelManager::CurrentSTATEValue()
{
    const VorrelManager* hub = Instance();
    return hub ? hub->CurrentSTATE.Value() : VSTATE::Normal;
}

Vec3 VorrelManager::VPosition()
{
    const VorrelManager* hub = Instance();
    return hub ? hub->VHitboxScript->Object().Position() : Vec3();
}

Vec2 VorrelManager::MoveInput()
{
    return TimeScaleManager::TimeScale() == 0.0f || StateEquals(VSTATE::Dead) ? Vec2() : InputUtility::LeftStick();
}

void VorrelManager::InPauseCollider(bool active)
{
    if (const VorrelManager* hub = Instance())
        hub->inPauseCollider->SetEnabled(active);
}

void VorrelManager::BecomeHuman()
{
    if (!StateEquals(VSTATE::Normal))
        return;
    CurrentSTATE.SetValueIfNotEqual(VSTATE::Human);
    if (Animator_Human)
        Animator_Human->SetTrigger("Roll");
    SoundManager::PlaySound(SoundIndex::BecomeHuman);
}

void VorrelManager::BecomeDeerFrom(VSTATE fromState)
{
    if (VHumanScript && VHumanScript->IsPlayingAnim)
        return;
    if (StateEquals(fromState))
        CurrentSTATE.SetValueIfNotEqual(VSTATE::Normal);
}

void VorrelManager::BecomePhoto()
{
    if (StateIsNormalOrHuman())
        CurrentSTATE.SetValueIfNotEqual(VSTATE::Photo);
    else
        BecomeDeerFrom(VSTATE::Photo);
}

void VorrelManager::AttackFinish()
{
    VAttackScript->GetButtonUp_Attack(false);
    if (VEquipCheckerScript)
        VEquipCheckerScript->GetButtonUp_Attack();
}

void VorrelManager::Teleport(const Vec3& position)
{
    if (VRiderScript && VRiderScript->CanDismount())
        VRiderScript->GetButtonDown_Mount();
    HeadController& head = *HeadControllerScript;
    if (StateEquals(VSTATE::Dead)) {
        CarryTheFallen(position);
        return;
    }
    if (StateEquals(VSTATE::Ragdoll))
        head.DisactivateRagDoll();
    else
        BecomeDeerFrom(CurrentSTATEValue());

    VorrelPuppet->mappingWeight = 0.0f;
    Object().SetPosition(position);
    // A dance keeps the human form, and then the deer follows the human, so the human must go too.
    if (StateEquals(VSTATE::Human) && VHumanScript) {
        VHumanScript->Object().SetPosition(position);
        VHumanScript->Rigidbody->SetVelocity({});
    }
    head.Object().SetLocalPosition({});
    head.rig->SetVelocity({});
    head.ModifyPuppetPelvisPosition();
    CamTargetCTRL->Cut();
    SpeedEffectScript->ForgetLastPosition();
}

void VorrelManager::CarryTheFallen(const Vec3& position)
{
    // Only Retry or Menu leave death, so the limp body goes there whole, at rest, and stays limp.
    Object().SetPosition(position);
    Rigidbody& pelvis = *VorrelPuppetPelvisRigidbody;
    pelvis.Object().SetPosition(position + axis::up * pelvisAboveTheFeet);
    for (const Ref<PuppetLimb>& limb : VorrelPuppet->limbs) {
        limb->body->SetVelocity({});
        limb->body->SetAngularVelocity({});
    }
    HeadControllerScript->ModifyCharacterPosition();
    CamTargetCTRL->Cut();
    SpeedEffectScript->ForgetLastPosition();
}

void VorrelManager::SetStartPosition()
{
    SoundManager::PlaySound(SoundIndex::Respawn);
    if (const UIManager* hud = UIManager::Instance())
        hud->FadeIn->FadeInStart();
    SetPosition(ZoneType::Other);
}

void VorrelManager::SetPosition(ZoneType zone)
{
    if (ZoneManager* zones = ZoneManager::Instance())
        zones->DeerPositionSet(zone);
    Teleport(Object().Position());
}

void VorrelManager::SetPosition_Air()
{
    Teleport(dropPoint);
}

void VorrelManager::OnCreated()
{
    SceneSingleton::OnCreated();
    if (Instance() != this)
        return;
    InPauseCollider(false);
    PoolManager::Initialize();
    ProjectileManager::Initialize();
    ImpactManager::Initialize();

    CamTargetCTRL = Object().Get<CamTargetController>();
    VMeshScript = Object().Get<VMesh>();
    VAttackScript = Object().Get<VAttack>();
    VStatusScript = Object().Get<VStatus>();

    // No part has started yet, so whatever this reaches must work from its template's data alone.
    CurrentSTATE.SetValue(VSTATE::Normal);
    StateChanged(VSTATE::Normal);
    CurrentSTATE.mChanged.Add(*this, &VorrelManager::StateChanged);
}

void VorrelManager::OnFirstFrame()
{
    IsNoDamage = DataAssetRegistry::VORRELSetting().NoDamage;
    IsMaxPower = DataAssetRegistry::VORRELSetting().MaxPower;
    HuaweiSpeedhackSpecial();
}

void VorrelManager::OnDisabled()
{
    CurrentSTATE.mChanged.Remove(*this, &VorrelManager::StateChanged);
}

void VorrelManager::StateChanged(VSTATE state)
{
    if (VEquipCheckerScript)
        VEquipCheckerScript->StateChanged(state);
    if (VBread::IsPlayerBread())
        VBreadScript->BreadChange(true);
    else
        VMeshScript->SkinChangeDeer();
    VAttackScript->StateChanged(state);
    AttackFinish();
    if (VGrabCheckerScript)
        VGrabCheckerScript->GetButtonUp_Human();

    // Whatever follows the human form, its hidden body lets go of a climb and follows the deer.
    if (VHumanScript && state != VSTATE::Human)
        VHumanScript->Activate(false);
    if (state != VSTATE::Ride)
        CamTargetCTRL->LookDownFromBehind(std::nullopt); // A ride left by a fall or a death lets the view go too.
    switch (state) {
    case VSTATE::Normal:
        VHitboxScript->SetHitBoxPoint_Normal();
        CamTargetCTRL->ChangeCamPosi_Normal();
        break;
    case VSTATE::Ragdoll:
        CamTargetCTRL->ChangeCamPosi_Ragdoll();
        break;
    case VSTATE::Ride:
        CamTargetCTRL->ChangeCamPosi_Ride();
        break;
    case VSTATE::Human:
        VHitboxScript->SetHitBoxPoint_Human();
        CamTargetCTRL->ChangeCamPosi_Human();
        if (VHumanScript)
            VHumanScript->Activate(true);
        break;
    case VSTATE::Dead:
        HeadControllerScript->ActivateRagDoll(true);
        CamTargetCTRL->ChangeCamPosi_Ragdoll();
        CamTargetCTRL->LookAtTheFallen();
        BGMManager::PlayInDead();
        break;
    case VSTATE::Grab:
    case VSTATE::Photo:
        break;
    }

    if (TouchButtonManager* touch = TouchButtonManager::Instance()) {
        touch->FinishAttack();
        if (state == VSTATE::Normal)
            touch->FinishDash();
        if (state == VSTATE::Dead)
            touch->AllButtonSetActive(false);
        if (state == VSTATE::Ride || state == VSTATE::Human || state == VSTATE::Dead)
            touch->ButtonSetActive_Neck(false);
    }
}

} // namespace vorrel
