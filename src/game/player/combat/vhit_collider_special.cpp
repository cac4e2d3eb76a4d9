/*
 * Turns trigger contacts into player damage: each accepted entry hits once, and staying in contact
 * goes on hitting if the attack has an interval. OnFirstFrame reads that interval and the mount's
 * nature once, so later changes to either go unnoticed.
 */
#include "game/player/combat/vhit_collider_special.h"

#include "engine/physics/collider.h"
#include "engine/time/clock.h"
#include "game/core/data_asset_registry.h"
#include "game/core/table_row.h"
#include "game/player/combat/damage_manager.h"
#include "game/player/combat/deer_attack_data.h"
#include "game/player/combat/own_body.h"
#include "game/world/enemies/enemy_controller.h"

namespace vorrel {

void VHitColliderSpecial::OnFirstFrame()
{
    if (const auto* mount = Object().GetInParents<EnemyController>())
        isHarmony = mount->IsHarmony;
    EnsureOwnBody(Object());
    const DeerAttack* attack = RowOf(DataAssetRegistry::DeerAttackData().AttackList, vAttackType);
    // An attack without a row counts as having no interval, so it hits on entry only.
    hasInterval = attack && attack->DamageInterval > 0.0f;
}

void VHitColliderSpecial::OnTriggerEnter(Collider& other)
{
    // The pause is shared by all targets: of two that enter within 0.1 s of each other, only the
    // first is hit on entry.
    if (!IsActive || Time().Now() - lastDamageTime <= minInterval)
        return;
    lastDamageTime = Time().Now();
    Log("Damage from v hit collider spcial");
    Hit(other);
}

void VHitColliderSpecial::OnTriggerStay(Collider& other)
{
    if (!IsActive || !hasInterval)
        return;
    Log("Damage from v hit collider spcial stage");
    Hit(other);
}

void VHitColliderSpecial::Hit(Collider& other)
{
    // The point lies on or in the collider's bounding box, which can differ from its true surface.
    const Vec3 point = other.WorldBounds().ClosestPoint(Object().Position());
    DamageManager::DamageFromDeer(other, vAttackType, point, !isHarmony);
}

} // namespace vorrel
