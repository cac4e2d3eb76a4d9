/*
 * Splits each hit on a part of the dog between the boss's body and the part itself. GetDamage
 * works out the boss's share by hitType, sends it to the EnemyController through PassOn, and then
 * hands the full damage to the base class. Break reports the broken part to BossDog and starts
 * what follows for that kind of part. canDestroy stops a part from breaking twice, and only a
 * sheep gets it back.
 */
#include "game/world/boss_dog/boss_dog_hit_box.h"

#include "game/audio/sound_manager.h"
#include "game/player/combat/effect_manager.h"
#include "game/world/boss_dog/boss_dog.h"
#include "game/world/boss_dog/boss_dog_only.h"
#include "game/world/enemies/enemy_controller.h"
#include "kits/tween/tweens.h"

namespace vorrel {
namespace {

/// A part passes on a fifth of what it takes itself.
constexpr float passedShare = 5.0f;
constexpr float soundSpread = 10.0f;

} // namespace

void BossDogHitBox::GetDamage(float damage)
{
    if (HasBreak())
        return;
    // The share is relative to Durability: 30 damage on a Durability of 2 passes on 30 / 2 / 5 =
    // 3. A Durability of 0 passes on nothing instead of dividing by zero.
    const float passed = Durability > 0.0f ? damage / Durability / passedShare : 0.0f;
    switch (hitType) {
    case BossDogHitType::Dog:
        PassOn(passed);
        break;
    // A sheep passes nothing on to the boss, and once both arms are gone it takes no damage itself
    // either.
    case BossDogHitType::Sheep:
        if (bossDog && bossDog->BothArmBroken())
            return;
        break;
    case BossDogHitType::Other:
    case BossDogHitType::PoliceCarR:
    case BossDogHitType::PoliceCarL: {
        if (damagedPer > canDamagePer)
            return;
        const float before = damagedPer;
        damagedPer += passed;
        // damagedPer keeps the uncut sum, so that the check above shuts out later hits. With an
        // allowance of 20 and 19 already spent, a share of 3 makes damagedPer 22, but only 20 - 19
        // = 1 reaches the boss.
        PassOn(damagedPer > canDamagePer ? canDamagePer - before : passed);
        break;
    }
    }
    ObjectHasHealthBar::GetDamage(damage);
}

void BossDogHitBox::PassOn(float damage) const
{
    if (!bossDog)
        return;
    if (EnemyController* body = bossDog->EnemyController())
        body->GetDamage(damage);
}

void BossDogHitBox::Break()
{
    if (!canDestroy)
        return;
    canDestroy = false;
    HideHealthBar(Object());
    if (!bossDog)
        return;
    EffectManager::EffectPlay(bossDog->DestroyedEfectType, Object().Position());
    bossDog->HitBoxDestroyed(hitType);

    switch (hitType) {
    case BossDogHitType::Sheep:
        After(Seconds{waitNextTime}, [this] {
            canDestroy = true;
            Mend(100.0f);
        });
        break;
    case BossDogHitType::PoliceCarR:
    case BossDogHitType::PoliceCarL:
        if (SceneObject* car = Object().Parent()) {
            // The swing is added to the rotation that the car has now, so the result depends on
            // where it starts.
            tween::LocalRotate(*car, car->LocalRotation() * Euler(bossDog->RotateCarAngles), bossDog->RotatedDuration);
        }
        SoundManager::PlaySound_PitchRandom(SoundIndex::BossPartBroken, soundSpread);
        break;
    case BossDogHitType::Dog:
        if (SceneObject* body = Object().Parent(); body && body->Get<BossDogOnly>())
            body->Get<BossDogOnly>()->Die();
        break;
    case BossDogHitType::Other:
        break;
    }
}

} // namespace vorrel
