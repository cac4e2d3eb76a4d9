/*
 * Fires enemy guns in two ways that share Shoot(). One gun polls a laser sight and fires while its
 * IsHit holds, at most once per interval; the other waits for an animation event and fires one
 * shot or a burst at the player. TakeAttack() must have succeeded before a shot, and
 * SetUpEffects() fills the effect lists that the shots step through.
 */
#include "game/world/enemies/enemy_gun.h"

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/physics/queries.h"
#include "engine/time/clock.h"
#include "game/audio/sound_manager.h"
#include "game/core/data_asset_registry.h"
#include "game/core/table_row.h"
#include "game/player/combat/gun_effects.h"
#include "game/player/combat/projectile_manager.h"
#include "game/player/health/vhitbox.h"
#include "game/player/vorrel_manager.h"
#include "game/world/enemies/enemy_attack_row.h"
#include "game/world/enemies/enemy_controller.h"

namespace vorrel {
namespace {

constexpr float burstSpeed = 20.0f; ///< m/s, slow enough to dodge.

} // namespace

void LaserSight::UpdateMe()
{
    SceneObject& sight = Object();
    const Ray ray{sight.Position(), sight.Forward()};
    const auto hit = physics::Raycast(ray, maxDistance, {~IgnoreLayer, Triggers::Include});
    if (hit) {
        if (hitPointSphere)
            hitPointSphere->SetPosition(hit->point);
        if (hit->collider->Object().GetInParents<VHitbox>() || hit->collider->Object().Get<VHitbox>())
            IsHit = true;
    } else {
        IsHit = false;
        // The offset is local, so the sphere marks the beam's end if it is an unscaled child of
        // the sight.
        if (hitPointSphere)
            hitPointSphere->SetLocalPosition(axis::forward * maxDistance);
    }
    // Drawn after the sphere has moved, so that the line ends at this update's point.
    if (lineRenderer && startTransform && hitPointSphere) {
        lineRenderer->usesWorldSpace = true;
        lineRenderer->points = {startTransform->Position(), hitPointSphere->Position()};
    }
}

void EnemyGunBase::SetUpEffects()
{
    const Effect_Gun* row = RowOf(DataAssetRegistry::EffectData().EffectGunList, gunType);
    // A gun without a row keeps its default effect data and gets no effects from here.
    if (!row)
        return;
    effect_Gun = *row;
    FireFXList = MakeGunEffects(effect_Gun.FireFXPrefab, FireFXParent);
    ShellFXList = MakeGunEffects(effect_Gun.ShellFXPrefab, ShellFXParent);
}

bool EnemyGunBase::TakeAttack(const EnemyController* enemy)
{
    // The row is copied once and kept, so a later change of attackIndex has no effect; a failed
    // lookup is tried again on the next call.
    if (!enemyAttack && enemy) {
        if (const EnemyAttack* row = EnemyAttackRow(enemy->enemyType, attackIndex))
            enemyAttack = *row;
    }
    return enemyAttack.has_value();
}

void EnemyGunBase::Shoot(const Vec3& from, const Vec3& to, float speed)
{
    // One index serves both lists but wraps at the length of FireFXList, hence the separate bounds
    // checks. With two fire effects and one shell effect, every second shot throws no shell; with
    // no fire effects the index stays 0.
    if (currentGunIndex < int(FireFXList.size()) && FireFXList[currentGunIndex])
        FireFXList[currentGunIndex]->Play();
    if (currentGunIndex < int(ShellFXList.size()) && ShellFXList[currentGunIndex])
        ShellFXList[currentGunIndex]->Emit(1);
    SoundManager::PlaySound_OneShot(effect_Gun.FireSFX);
    // Dereferences enemyAttack unchecked: callers must have made sure that it is set.
    ProjectileManager::AddProjectile(*enemyAttack, gunType, from, to, speed);
    if (++currentGunIndex >= int(FireFXList.size()))
        currentGunIndex = 0;
}

void EnemyGun::UpdateMe()
{
    if (!laserSight || !laserSight->IsHit || Time().Now() - lastFiredTime <= effect_Gun.FireInterval)
        return;
    if (!TakeAttack(Object().GetInParents<EnemyController>()))
        return;
    // Set only once an attack is at hand, so a failed lookup does not use up the interval.
    lastFiredTime = Time().Now();
    const SceneObject& start = laserSight->startTransform ? *laserSight->startTransform : laserSight->Object();
    const Vec3 target = laserSight->hitPointSphere ? laserSight->hitPointSphere->Position() : start.Position();
    Shoot(start.Position(), target, 0.0f);
}

void EnemyGunWithoutHit::OnFirstFrame()
{
    // Looked up only here, unlike in EnemyGun: if it fails now, Fire() does nothing later on.
    TakeAttack(enemyController.Get());
    SetUpEffects();
    Log("effect_Gun{} guntype{}", effect_Gun.FireSFX ? effect_Gun.FireSFX->Name() : "None", EnumName(gunType));
}

void EnemyGunWithoutHit::ListenTo(Animator& animator)
{
    animator.clipEvent.Add(*this, [this](const AnimationEvent& event) {
        if (event.name == "HitStart")
            Fire();
    });
}

void EnemyGunWithoutHit::Fire()
{
    if (!enemyAttack || !bullet_s)
        return;
    // A new event does not stop a burst under way, so bursts can overlap when events come faster
    // than they finish.
    if (isRapid)
        StartRoutine(Burst());
    else
        ShootAtPlayer();
}

Routine EnemyGunWithoutHit::Burst()
{
    // With a count of 3 and an interval of 0.1, shots leave at about 0, 0.1 and 0.2 seconds. Each
    // aims afresh, so a burst follows a moving player.
    for (int shot = 0; shot < rapidCount; ++shot) {
        ShootAtPlayer();
        co_await Seconds{rapidFireInterval};
    }
}

void EnemyGunWithoutHit::ShootAtPlayer()
{
    // Aims at where the player is now, without leading the target.
    Shoot(bullet_s->Position(), VorrelManager::VPosition(), burstSpeed);
}

} // namespace vorrel
