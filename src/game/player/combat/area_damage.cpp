/*
 * Applies one explosion: it looks the attack up by type, plays its effect and damages the
 * receivers in the sphere. Unlike a single-target hit through DamageManager, it neither halves the
 * damage nor raises it for maximum power.
 */
#include "game/player/combat/area_damage.h"

#include "engine/physics/queries.h"
#include "game/core/data_asset_registry.h"
#include "game/core/table_row.h"
#include "game/player/combat/deer_attack_data.h"
#include "game/player/combat/effect_manager.h"
#include "game/world/destructibles/object_has_health_bar.h"
#include "game/world/enemies/enemy_hit_box.h"

namespace vorrel {
namespace {

constexpr std::size_t mostColliders = 16;

} // namespace

void AreaDamage::DamageFromDeer(VAttackType vAttackType, float radius, const Vec3& position)
{
    const DeerAttack* attack = RowOf(DataAssetRegistry::DeerAttackData().AttackList, vAttackType);
    if (!attack)
        return;
    EffectManager::EffectPlay(attack->effectType, position);

    std::vector<Collider*> colliders = physics::OverlapSphere(position, radius, {layerMask});
    // The cut comes before receivers are looked for, so colliders that take no damage use up
    // places too: of 20 found, 4 are dropped.
    colliders.resize(std::min(colliders.size(), mostColliders));
    for (const Collider* collider : colliders) {
        if (auto* destructible = collider->Object().Get<ObjectHasHealthBar>())
            destructible->GetDamage(float(attack->Damage));
        else if (auto* hitBox = collider->Object().Get<EnemyHitBox>())
            hitBox->GetDamage(float(attack->Damage), attack->activateRagdoll);
    }
}

} // namespace vorrel
