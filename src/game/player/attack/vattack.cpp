#include "game/player/attack/vattack.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/time/clock.h"
#include "game/player/human/vhuman.h"
#include "game/player/vmesh.h"
#include "game/player/vorrel_manager.h"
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
}

void VAttack::UpdateMe()
{
    if (isShooting && Time().Now() - chargeStartedTime > for2chargeTime)
        BeamList[1].lightning->SetActive(true);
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
    VorrelManager::Instance()->VMeshScript->AntlerFlash(false);
    for (const Beam& beam : BeamList)
        beam.lightning->SetActive(false);
}

} // namespace vorrel
