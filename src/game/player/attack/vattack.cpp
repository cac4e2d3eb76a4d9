#include "game/player/attack/vattack.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/time/clock.h"
#include "game/audio/sound_manager.h"
#include "game/core/data_asset_registry.h"
#include "game/core/table_row.h"
#include "game/player/combat/effect_data.h"
#include "game/player/combat/projectile_manager.h"
#include "game/player/equipment/vequip_checker.h"
#include "game/player/human/vhuman.h"
#include "game/player/neck/head_controller.h"
#include "game/player/neck/ray_controller.h"
#include "game/player/vmesh.h"
#include "game/player/vorrel_manager.h"
#include "game/ui/touch/touch_button_manager.h"
#include "game/world/era_manager.h"

namespace vorrel {

void VAttack::GetButtonDown_Attack()
{
    if (VorrelManager::StateEquals(VSTATE::Normal)) {
        if (EraManager::CurrentEra() == EraType::Space)
            StartBeam();
        else
            VorrelManager::Instance()->Animator_Normal->SetBool("IsAttacking", true);
    }
    InAttackCollider->SetEnabled(true);
    if (VorrelManager::StateEquals(VSTATE::Human))
        VorrelManager::Instance()->VHumanScript->Attack();
}

void VAttack::StateChanged(VSTATE state)
{
    const VorrelManager* hub = VorrelManager::Instance();
    if (state != VSTATE::Human && hub->Animator_Human)
        hub->Animator_Human->SetTrigger("VStateChanged");
}

void VAttack::GetButtonUp_Attack(bool isJump)
{
    if (isShooting && !isJump)
        FinishBeam();
    const VorrelManager* hub = VorrelManager::Instance();
    hub->Animator_Normal->SetBool("IsAttacking", false);
    if (hub->Animator_Human)
        hub->Animator_Human->SetBool("IsAttacking", false);
    InAttackCollider->SetEnabled(false);
    // A jump ends the bare kicking, so the attack toggle of the touch controls lets go too; a worn item keeps it.
    if (isJump && hub->VEquipCheckerScript && !hub->VEquipCheckerScript->IsEquiped()) {
        if (TouchButtonManager* touch = TouchButtonManager::Instance())
            touch->FinishAttack();
    }
}

void VAttack::UpdateMe()
{
    if (!isShooting)
        return;
    const Effect_Gun* small = RowOf(DataAssetRegistry::EffectData().EffectGunList, GunType::Shot1);
    if (small && Time().Now() - lastFiredTime > small->FireInterval) {
        lastFiredTime = Time().Now();
        Shoot(false);
    }
    if (Time().Now() - chargeStartedTime > for2chargeTime)
        BeamList[1].lightning->SetActive(true);
}

void VAttack::Shoot(bool isBig)
{
    const VorrelManager* hub = VorrelManager::Instance();
    const RayController* aim = hub ? hub->HeadControllerScript->RayCTRL.Get() : nullptr;
    if (!beamStartTransform || !aim || !aim->toTra)
        return;
    const GunType gun = isBig ? GunType::Shot2 : GunType::Shot1;
    ProjectileManager::AddProjectile(isBig ? VAttackType::Shot2 : VAttackType::Shot1, gun,
                                     beamStartTransform->Position(), aim->toTra->Position());
    if (const Effect_Gun* row = RowOf(DataAssetRegistry::EffectData().EffectGunList, gun))
        SoundManager::PlaySound_PitchRandom(row->FireSFX, 10.0f, beamStartTransform->Position());
}

void VAttack::StartBeam()
{
    isShooting = true;
    chargeStartedTime = Time().Now();
    BeamList[0].lightning->SetActive(true);
    VorrelManager::Instance()->VMeshScript->AntlerFlash(true);
}

void VAttack::FinishBeam()
{
    isShooting = false;
    if (BeamList[1].lightning->IsActiveSelf())
        Shoot(true);
    VorrelManager::Instance()->VMeshScript->AntlerFlash(false);
    for (const Beam& beam : BeamList)
        beam.lightning->SetActive(false);
}

} // namespace vorrel
