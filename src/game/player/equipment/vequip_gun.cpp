/*
 * Fires from the fixed update while IsUsing is set: each shot plays the current barrel's effects,
 * takes its start from them and hands start and aim to ProjectileManager. OnEquip has to come
 * first, because SetUpGun copies the row that holds the interval and the sound, builds the effects
 * and fetches the ray controller and the checker. The two effect lists share currentGunIndex,
 * which moves on with each shot.
 */
#include "game/player/equipment/vequip_gun.h"

#include "engine/render/camera.h"
#include "engine/time/clock.h"
#include "game/audio/sound_manager.h"
#include "game/core/data_asset_registry.h"
#include "game/core/table_row.h"
#include "game/player/camera/camera_shake.h"
#include "game/player/combat/damage_manager.h"
#include "game/player/combat/gun_effects.h"
#include "game/player/combat/projectile_manager.h"
#include "game/player/equipment/vequip_checker.h"
#include "game/player/neck/head_controller.h"
#include "game/player/neck/ray_controller.h"
#include "game/player/vorrel_manager.h"

namespace vorrel {
namespace {

constexpr float pitchSpread = 10.0f; ///< Percent.

} // namespace

void VEquip_Gun::OnEquip()
{
    VEquipment::OnEquip();
    SetUpGun();
}

void VEquip_Gun::SetUpGun()
{
    // Without a row for gunType the setup ends here; a RayCTRL that was never set then makes
    // AimPoint fall back to a point 50 units ahead.
    const Effect_Gun* row = RowOf(DataAssetRegistry::EffectData().EffectGunList, gunType);
    if (!row)
        return;
    effect_Gun = *row;
    // Made once: the barrels keep their effects through every later equip.
    if (FireFXList.empty())
        FireFXList = MakeGunEffects(effect_Gun.FireFXPrefab, FireFXParent);
    if (ShellFXList.empty())
        ShellFXList = MakeGunEffects(effect_Gun.ShellFXPrefab, ShellFXParent);
    if (const VorrelManager* hub = VorrelManager::Instance()) {
        RayCTRL = hub->HeadControllerScript->RayCTRL;
        vEquipChecker = hub->VEquipCheckerScript;
    }
}

void VEquip_Gun::FixedUpdateMe()
{
    // lastFiredTime outlives a release, so quick tapping cannot beat the interval. It restarts at
    // the actual shot and carries no remainder: with steps of 0.02 s, an interval of 0.05 gives a
    // shot every 0.06 s.
    if (!IsUsing || Time().Now() - lastFiredTime <= effect_Gun.FireInterval)
        return;
    lastFiredTime = Time().Now();
    Fire();
}

void VEquip_Gun::Fire()
{
    if (vEquipChecker)
        vEquipChecker->Fire();
    // Call this once per shot, since it also moves on to the next barrel.
    const Vec3 from = FireFXOnly();
    const Vec3 aim = ProjectileManager::IsBallistic(gunType) ? CrosshairPoint() : AimPoint();
    ProjectileManager::AddProjectile(VAttackType, gunType, from, aim);
}

Vec3 VEquip_Gun::AimPoint() const
{
    if (!RayCTRL)
        return Object().Position() + Object().Forward() * 50.0f;
    if (RayCTRL->IsStickable())
        return RayCTRL->StickPosition();
    return RayCTRL->toTra->Position();
}

Vec3 VEquip_Gun::CrosshairPoint() const
{
    // AimPoint covers an empty RayCTRL as well, so the code below can dereference it.
    if (!RayCTRL || RayCTRL->IsStickable())
        return AimPoint();
    const SceneObject& sight = *RayCTRL->fromTra;
    const Vec3 farPoint = RayCTRL->toTra->Position();
    const Ray line{sight.Position(), farPoint - sight.Position()};
    const QueryFilter filter{ProjectileManager::hitLayerMask_FromDeer | Layer::Ledge};
    // The distance ends the ray at toTra; with nothing hit before that, the far point itself is
    // the aim.
    if (const std::optional<RaycastHit> hit = physics::Raycast(line, Distance(sight.Position(), farPoint), filter))
        return hit->point;
    return farPoint;
}

Vec3 VEquip_Gun::FireFXOnly()
{
    const VorrelManager* hub = VorrelManager::Instance();
    if (hub && hub->CameraShakeScript)
        hub->CameraShakeScript->Shake();

    // The gun's own position stands in when the current barrel has no effect.
    Vec3 origin = Object().Position();
    if (currentGunIndex < int(FireFXList.size()) && FireFXList[currentGunIndex]) {
        FireFXList[currentGunIndex]->Play();
        origin = FireFXList[currentGunIndex]->Object().Position();
    }
    if (currentGunIndex < int(ShellFXList.size()) && ShellFXList[currentGunIndex])
        ShellFXList[currentGunIndex]->Emit(1);
    // Wraps on the number of muzzle effects: three barrels give 0, 1, 2, 0. With an empty list the
    // index returns to 0 after each shot.
    if (++currentGunIndex >= int(FireFXList.size()))
        currentGunIndex = 0;

    SoundManager::PlaySound_PitchRandom(effect_Gun.FireSFX, pitchSpread, origin);
    DeerBlowOff();
    return origin;
}

void VEquip_Gun::DeerBlowOff()
{
    const VorrelManager* hub = VorrelManager::Instance();
    const Camera* camera = Camera::Main();
    if (!hub || !hub->VorrelPuppetNeckRigidbody || !camera)
        return;
    // The push runs against the camera's view, so firing downwards lifts the neck.
    DamageManager::BlowOff(*hub->VorrelPuppetNeckRigidbody, -camera->Object().Forward(),
                           DataAssetRegistry::Constant().FORCE_SMALL);
}

} // namespace vorrel
