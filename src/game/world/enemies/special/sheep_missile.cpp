/*
 * Steers a missile towards the player at a limited turn rate, shakes its heading and, once it is
 * launched, moves it and runs down its life. Turning and wobbling go on before the launch too. A
 * hit removes it through Vanish alone; Break first hides the health bar and plays the explosion.
 */
#include "game/world/enemies/special/sheep_missile.h"

#include "engine/math/noise.h"
#include "engine/scene/world.h"
#include "game/player/combat/damage_manager.h"
#include "game/player/combat/effect_manager.h"
#include "game/player/health/vhitbox.h"
#include "game/player/vorrel_manager.h"

namespace vorrel {
namespace {

/// Below this many degrees off the target the missile is on it: a smaller angle would divide by almost nothing.
constexpr float onTargetDegrees = 1e-3f;
constexpr int noiseSeeds = 100;

} // namespace

void SheepMissile::OnFirstFrame()
{
    ObjectHasHealthBar::OnFirstFrame();
    if (const VorrelManager* player = VorrelManager::Instance(); player && player->VHitboxScript)
        target = player->VHitboxScript->Object();
    // Picks the line through the noise that this missile follows, so that missiles with different
    // draws do not wobble in step.
    random = float(Random().Range(0, noiseSeeds));
}

void SheepMissile::UpdateMe()
{
    const float delta = Time().Delta();
    if (delta <= 0.0f || HasBreak())
        return; // Paused: a wobble now would spin it on the spot.
    TurnTowardsTarget();
    const float now = Time().Now();
    // Swapping the two arguments gets two separate curves, one for each axis, from a single seed.
    const float p = PerlinNoise(noiseSpeed * now, random);
    const float q = PerlinNoise(random, noiseSpeed * now);
    // A sample of 0.75 with noise.x at 10 pitches it by 2.5 degrees. This adds to the rotation
    // each tick, and the turn towards the target works against the drift.
    Object().SetRotation(Object().Rotation() * Euler((p - 0.5f) * noise.x, (q - 0.5f) * noise.y, 0.0f));

    if (!IsActive)
        return;
    lifeTime -= delta;
    if (lifeTime < 0.0f) {
        Destroy();
        return;
    }
    Object().SetPosition(Object().Position() + Object().Forward() * speed * delta);
}

void SheepMissile::TurnTowardsTarget()
{
    if (!target)
        return;
    const Vec3 toTarget = target->Position() - Object().Position();
    if (Length(toTarget) < 1e-5f)
        return;
    const float angle = Angle(Object().Forward(), toTarget);
    const Quat onTarget = LookRotation(toTarget);
    // At 180 degrees a second, a tick of 0.02 s allows 3.6 degrees: 36 degrees off gives a factor
    // of 0.1, and 2 degrees off is capped at 1, which lands on the target.
    const float factor = angle < onTargetDegrees ? 1.0f : std::min(rotSpeed * Time().Delta() / angle, 1.0f);
    Object().SetRotation(Slerp(Object().Rotation(), onTarget, factor));
}

void SheepMissile::Break()
{
    HideHealthBar(HPDisplayObj ? *HPDisplayObj : Object());
    EffectManager::EffectPlay(effect, Object().Position());
    Vanish();
}

void SheepMissile::Vanish()
{
    Object().SetActive(false);
    Object().DestroyLater();
}

void SheepMissileHitCollider::OnTriggerEnter(Collider& other)
{
    if (!eAttack || !sheepMissile || sheepMissile->HasBreak())
        return;
    // A contact that DamageFromEnemy turns down leaves the missile as it is.
    if (DamageManager::DamageFromEnemy(other, *eAttack, Object().Position()))
        sheepMissile->Vanish();
}

} // namespace vorrel
