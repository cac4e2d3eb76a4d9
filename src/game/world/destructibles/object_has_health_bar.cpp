/*
 * Turns damage from plain numbers, timed hits and attack types into a shake, a bar or a break. The
 * GetDamage overloads funnel into the plain one, which ends in Destroy once the points are gone.
 * Destroy raises hasBreak before it calls the virtual Break, so derived classes can change what
 * breaking does without guarding against a second call. Mend lowers the flag again and makes the
 * object breakable once more.
 */
#include "game/world/destructibles/object_has_health_bar.h"

#include "engine/time/clock.h"
#include "game/core/data_asset_registry.h"
#include "game/core/table_row.h"
#include "game/player/combat/deer_attack_data.h"
#include "game/player/combat/effect_manager.h"
#include "game/player/combat/item_drop_manager.h"
#include "game/player/vinput_manager.h"
#include "game/ui/health_bar_manager.h"
#include "game/world/destructibles/explode.h"
#include "game/world/thrill_manager.h"
#include "kits/tween/tweens.h"

namespace vorrel {
namespace {

struct ShakeSetting {
    static constexpr float duration = 0.1f;
    static constexpr float strength = 0.1f;
};

/// Fire burns in amounts below this, and should not keep a house trembling.
constexpr float shakingDamage = 1.0f;

constexpr float largeExplosionDurability = 2.0f;

} // namespace

void ObjectHasHealthBar::GetDamage(float damage)
{
    if (hasBreak)
        return;
    if (isInvincible)
        return ShowHealthBar(0.0f);
    // A hit of 30 at durability 2 takes 15 points off. At zero or below there is nothing to divide
    // by, and the first hit breaks the object whatever its HP.
    if (Durability > 0.0f)
        HP -= damage / Durability;
    if (Durability <= 0.0f || HP <= 0.0f)
        return Destroy();
    // Checked after the break, so the hit that destroys the object starts no shake.
    if (damage > shakingDamage)
        Shake();
    ShowHealthBar(damage);
}

void ObjectHasHealthBar::GetDamage(float damage, float t)
{
    // With t = 0.5, a hit 0.3 seconds after the last counted one is dropped and does not move the
    // stamp. A t of zero or less skips the check and leaves the stamp alone.
    if (t > 0.0f) {
        if (Time().Now() - lastDamagedTime <= t)
            return;
        lastDamagedTime = Time().Now();
    }
    GetDamage(damage);
}

void ObjectHasHealthBar::GetDamage(VAttackType vAttackType)
{
    // An attack type without a row in the list does no damage.
    if (const DeerAttack* attack = RowOf(DataAssetRegistry::DeerAttackData().AttackList, vAttackType))
        GetDamage(float(attack->Damage), attack->DamageInterval);
}

void ObjectHasHealthBar::Destroy()
{
    // Reads the old flag and raises the new one in one step, so Break cannot run twice even if
    // something it sets off leads back here.
    if (std::exchange(hasBreak, true))
        return;
    HP = 0.0f;
    Break();
}

void ObjectHasHealthBar::Mend(float hp)
{
    hasBreak = false;
    HP = hp;
}

void ObjectHasHealthBar::Break()
{
    VInputManager::VibrateMobile(HapticType::MediumImpact);
    HideHealthBar(BarAnchor());
    EffectPlay();
    ThrillManager::AddThrillFor(Durability);
    if (ItemDropManager* drops = ItemDropManager::Instance(); drops && Durability >= 1.0f)
        drops->DropItem_Random(BarAnchor().Position());
    Tween::KillAllOf(Object(), true); // The pieces are cut at the true size.
    Explode(Object(), explodeObject ? *explodeObject : Object());
}

void ObjectHasHealthBar::EffectPlay() const
{
    if (Durability != 0.0f) {
        const bool isLarge = Durability >= largeExplosionDurability;
        EffectManager::EffectPlay(isLarge ? EffectType::Explosion_L : EffectType::Explosion_M, Object().Position());
    }
}

void ObjectHasHealthBar::ShowHealthBar(float damage) const
{
    // The cast drops the fraction, so 0.6 points are passed on as 0 while the object still stands.
    HealthBarManager::DisplayHealthBar(BarAnchor(), int(HP), damage, false);
}

void ObjectHasHealthBar::HideHealthBar(SceneObject& anchor) const
{
    HealthBarManager::DisplayHealthBar(anchor, 0, -1.0f, false);
}

void ObjectHasHealthBar::Shake()
{
    // Ends a shake that is still running before the next one starts. The completion writes back
    // the scale stored on the first frame, so quick hits in a row cannot add up to a lasting
    // change of size.
    Tween::KillAllOf(Object(), true);
    tween::ShakeScale(Object(), ShakeSetting::duration, ShakeSetting::strength)
        .OnComplete([&object = Object(), scale = originalScale] { object.SetLocalScale(scale); });
}

} // namespace vorrel
