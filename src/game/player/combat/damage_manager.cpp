/*
 * Carries hits in both directions between the player and the world. For the player's hits, the
 * collider version looks the attack up and the object version finds a receiver and scales the
 * damage; throw, effect and camera shake follow only if the hit is accepted. Enemy hits go to the
 * player's hit box, which decides whether the rest happens. The BlowOff versions all end in the
 * one that takes a body.
 */
#include "game/player/combat/damage_manager.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/core/data_asset_registry.h"
#include "game/core/table_row.h"
#include "game/player/camera/camera_shake.h"
#include "game/player/combat/deer_attack_data.h"
#include "game/player/combat/effect_manager.h"
#include "game/player/health/vhitbox.h"
#include "game/player/vorrel_manager.h"
#include "game/vehicles/swapping/vehicle_changer.h"
#include "game/vehicles/traffic/car_path.h"
#include "game/world/destructibles/object_has_health_bar.h"
#include "game/world/enemies/enemy_hit_box.h"
#include "game/world/npc/npc_root.h"

namespace vorrel {
namespace {

constexpr float maxPowerDamage = 1'000'000.0f;

} // namespace

bool DamageManager::DamageFromDeer(Collider& other, VAttackType vAttackType, Vec3 hitPosition, bool playEffect)
{
    const DeerAttack* attack = RowOf(DataAssetRegistry::DeerAttackData().AttackList, vAttackType);
    if (other.IsTrigger() || !attack)
        return false;
    const Vec3 playerPosition = VorrelManager::VPosition();
    if (Approximately(hitPosition, Vec3()))
        hitPosition = other.WorldBounds().ClosestPoint(playerPosition);

    // Townsfolk and animals are hurt only by what their bodies run into: a blow throws them.
    if (NPCLimb(other)) {
        if (auto* limb = other.Body()) {
            // The direction is made a unit before its height is dropped, so a steep hit throws
            // more upwards. A hit 3 across and 4 up becomes 0.6 across; with up added, that is 0.6
            // across and 1 up.
            const Vec3 away = Horizontal(Normalized(hitPosition - playerPosition));
            BlowOff(*limb, Normalized(away + axis::up), DataAssetRegistry::Constant().FORCE_LARGE);
        }
    } else if (!DamageFromDeer(other.Object(), float(attack->Damage), attack->DamageInterval,
                               attack->activateRagdoll)) {
        return false;
    }

    if (attack->activateRagdoll) {
        // The vehicle is set loose before the push that follows.
        VehicleActivateRigidbody(other.Object());
        // The offset is passed at its full length, so a hit 2 units from the player throws twice
        // as hard as one 1 unit away.
        BlowOff(other.Object(), hitPosition - playerPosition);
    }
    if (playEffect)
        EffectManager::EffectPlay(attack->effectType, hitPosition);
    if (const VorrelManager* player = VorrelManager::Instance(); player && player->CameraShakeScript)
        player->CameraShakeScript->Shake();
    return true;
}

SceneObject& DamageManager::TargetOf(const Collider& collider)
{
    NPCRoot* npc = NPCLimb(collider) ? collider.Object().GetInParents<NPCRoot>() : nullptr;
    return npc ? npc->Object() : collider.Object();
}

bool DamageManager::NPCLimb(const Collider& collider)
{
    // The layer alone is not enough: without an NPCRoot above it, the collider is treated as an
    // ordinary target.
    return collider.Object().GetLayer() == Layer::NPCRagdoll && collider.Object().GetInParents<NPCRoot>();
}

bool DamageManager::DamageFromDeer(SceneObject& target, float damage, float damageInterval, bool activateRagdoll)
{
    const VorrelManager* player = VorrelManager::Instance();
    // An attack with Damage 30 deals 15, or 1,000,000 while IsMaxPower is set.
    damage = player && player->IsMaxPower ? maxPowerDamage : damage / 2.0f;

    // A destructible with no HP left does not end the search; the object may still have an enemy
    // hit box.
    if (auto* destructible = target.Get<ObjectHasHealthBar>(); destructible && destructible->HP > 0.0f) {
        destructible->GetDamage(damage, damageInterval);
        return true;
    }
    auto* hitBox = target.Get<EnemyHitBox>();
    if (!hitBox)
        return false;
    const EnemyController* enemy = hitBox->EnemyControllerScript();
    if (!enemy)
        Log("ECSない！！ + {}", target.name);
    // A dead or grabbed enemy refuses the hit, so the caller plays no effect and does not shake
    // the camera.
    if (!enemy || enemy->HP <= 0.0f || enemy->Grabbed)
        return false;
    hitBox->GetDamage(damage, damageInterval, activateRagdoll);
    return true;
}

bool DamageManager::DamageFromEnemy(Collider& collider, const EnemyAttack& eAttack, const Vec3& from)
{
    const VorrelManager* player = VorrelManager::Instance();
    auto* hitbox = collider.Object().Get<VHitbox>();
    if (!player || player->IsNoDamage || !hitbox)
        return false;
    // An attack with throw data does not ask GetDamage for the ragdoll; ThrowFrom takes over that
    // part below.
    const bool thrownBack = eAttack.activateRagdoll && eAttack.Throw;
    // A hit the box turns away causes no throw, reaction or effect.
    if (!hitbox->GetDamage(float(eAttack.Damage), eAttack.DamageInterval, eAttack.activateRagdoll && !thrownBack))
        return false;
    if (thrownBack)
        hitbox->ThrowFrom(from, eAttack.Throw->Back, eAttack.Throw->Up);
    hitbox->GetDamageReaction(collider, from);
    EffectManager::EffectPlay(eAttack.effectType, collider.WorldBounds().ClosestPoint(from));
    return true;
}

void DamageManager::VehicleActivateRigidbody(SceneObject& target)
{
    if (auto* changer = target.Get<VehicleChanger>())
        changer->ActivateRigidbody(false);
}

void DamageManager::StopVehicle(SceneObject& target)
{
    if (auto* changer = target.Get<VehicleChanger>(); changer && changer->Object().Get<CarPath>())
        changer->Object().Get<CarPath>()->Stop();
}

void DamageManager::BlowOff(Rigidbody& rig, const Vec3& direction, float force)
{
    // VelocityChange ignores mass, so heavy and light bodies gain the same speed from the same
    // force.
    rig.AddForce(direction * force, ForceMode::VelocityChange);
    rig.AddTorque(Vec3(force), ForceMode::VelocityChange);
}

void DamageManager::BlowOff(SceneObject& target, const Vec3& direction)
{
    if (auto* rig = target.Get<Rigidbody>())
        BlowOff(*rig, direction, DataAssetRegistry::Constant().FORCE_SMALL);
}

void DamageManager::BlowOff(const Vec3& direction, float force)
{
    // Does nothing without a player or a pelvis body.
    if (const VorrelManager* player = VorrelManager::Instance(); player && player->VorrelPuppetPelvisRigidbody)
        BlowOff(*player->VorrelPuppetPelvisRigidbody, direction, force);
}

} // namespace vorrel
