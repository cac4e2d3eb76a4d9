/*
 * Turns the attack button into a kick or a beam. A press switches the hit collider on in any
 * state; in the normal state it also starts the beam in the space era, or sets the kicking flag in
 * other eras. While the beam is held, UpdateMe fires small shots at intervals and fills the charge
 * ring, and once the charge is full it lights BeamList[1]. That lightning doubles as the charged
 * flag: FinishBeam reads it on release to decide on the big shot, so BeamList needs two entries.
 */
#include "game/player/attack/vattack.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/time/clock.h"
#include "engine/ui/image.h"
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
#include "game/ui/ui_manager.h"
#include "game/world/enemies/enemy_hit_box.h"
#include "game/world/era_manager.h"

namespace vorrel {

void VAttack::OnFirstFrame()
{
    if (const UIManager* hud = UIManager::Instance())
        chargeRing = hud->BeamChargeRing;
    ShowCharge(0.0f);
}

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
    // A jump clears the kicking flags and the collider below, but leaves a held beam shooting and
    // charging.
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
    // lastFiredTime is kept from one beam to the next, so tapping the button quickly cannot beat
    // the FireInterval. Without a row for the gun no small shots are fired, yet charging goes on.
    if (small && Time().Now() - lastFiredTime > small->FireInterval) {
        lastFiredTime = Time().Now();
        Shoot(false);
    }
    const float charged = Time().Now() - chargeStartedTime;
    // Testing the lightning makes this happen once a charge; otherwise the sound would start again
    // every update.
    if (charged > for2chargeTime && !BeamList[1].lightning->IsActiveSelf()) {
        BeamList[1].lightning->SetActive(true);
        if (chargedSound)
            SoundManager::PlaySound_OneShot(chargedSound);
    }
    ShowCharge(for2chargeTime > 0.0f ? charged / for2chargeTime : 1.0f);
}

void VAttack::ShowCharge(float share)
{
    if (!chargeRing)
        return;
    chargeRing->SetEnabled(isShooting);
    chargeRing->fillAmount = std::clamp(share, 0.0f, 1.0f);
    // Pale while it fills, the beam's own cyan once a release fires the big shot.
    chargeRing->color = share >= 1.0f ? Color(0.35f, 1.0f, 1.0f) : Color(1.0f, 1.0f, 1.0f, 0.7f);
}

Vec3 VAttack::ShotTarget(const SceneObject& farPoint) const
{
    const VorrelManager* hub = VorrelManager::Instance();
    if (!hub->VorrelCamera)
        return farPoint.Position();
    const SceneObject& eye = hub->VorrelCamera->Object();
    const Quat toView = Inverse(eye.Rotation());
    const float reach = Distance(eye.Position(), farPoint.Position());
    std::optional<Vec3> best;
    // Scores below 1 lie inside the aim help's window, so starting at 1 rejects targets on or
    // beyond its edge and leaves `best` empty when none qualifies.
    float bestScore = 1.0f;
    for (EnemyHitBox* hitBox : FindAll<EnemyHitBox>()) {
        const EnemyController* enemy = hitBox->EnemyControllerScript();
        const auto* box = hitBox->Object().Get<BoxCollider>();
        if (!enemy || enemy->HP <= 0.0f || !box || !box->IsEnabled())
            continue;
        const Vec3 middle = box->WorldBounds().Centre();
        const Vec3 seen = toView * (middle - eye.Position());
        if (seen.z <= 0.0f || Length(seen) > reach)
            continue;
        const float across = Degrees(std::atan2(std::abs(seen.x), seen.z));
        const float up = Degrees(std::atan2(seen.y, seen.z));
        // Each angle is taken as a share of its own limit and the worse one counts. With limits of
        // 10 degrees across and 5 above, a target 4 across and 3 up scores max(0.4, 0.6) = 0.6.
        const float score = std::max(across / aimHelpAcross, up >= 0.0f ? up / aimHelpAbove : -up / aimHelpBelow);
        if (score < bestScore) {
            bestScore = score;
            best = middle;
        }
    }
    if (best)
        return *best;
    // Short of the far point, the antlers and the eye see a target from two places: aim where the eye's line lands.
    const Vec3 forward = eye.Forward();
    const auto met =
        physics::Raycast({eye.Position(), forward}, reach, {Layer::Default | Layer::EnemyHitCollider | Layer::Ground});
    // The ray starts at the camera, so it can hit something that lies beside or behind the
    // antlers. Aiming there would send the shot sideways or back; a hit therefore counts only when
    // it is more than 1 m ahead of the beam's start along the view.
    return met && Dot(met->point - beamStartTransform->Position(), forward) > 1.0f ? met->point : farPoint.Position();
}

void VAttack::Shoot(bool isBig)
{
    const VorrelManager* hub = VorrelManager::Instance();
    const RayController* aim = hub ? hub->HeadControllerScript->RayCTRL.Get() : nullptr;
    if (!beamStartTransform || !aim || !aim->toTra)
        return;
    const GunType gun = isBig ? GunType::Shot2 : GunType::Shot1;
    ProjectileManager::AddProjectile(isBig ? VAttackType::Shot2 : VAttackType::Shot1, gun,
                                     beamStartTransform->Position(), ShotTarget(*aim->toTra));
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
    // This has to come before the loop below, which switches off the lightning that marks a full
    // charge. isShooting is already false, so the closing ShowCharge hides the ring.
    if (BeamList[1].lightning->IsActiveSelf())
        Shoot(true);
    VorrelManager::Instance()->VMeshScript->AntlerFlash(false);
    for (const Beam& beam : BeamList)
        beam.lightning->SetActive(false);
    ShowCharge(0.0f);
}

} // namespace vorrel
