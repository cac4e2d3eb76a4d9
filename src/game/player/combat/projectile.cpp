/*
 * Flies a shot from its start until it hits something or its time runs out. Initialize copies the
 * shot's data and poses the object; from then on UpdateMe first casts a ray over the coming step
 * and only moves if nothing stopped it. Both endings go through Destroy, which uses the prefab
 * name in the data to find the pool. P01 wraps the same steps and skips them while it hangs.
 */
#include "game/player/combat/projectile.h"

#include "engine/time/clock.h"
#include "game/player/combat/pool_manager.h"
#include "game/player/combat/projectile_manager.h"

namespace vorrel {
namespace {

constexpr float lookAhead = 0.1f; ///< Metres beyond this frame's flight that the ray reaches.
constexpr float facingDistance = 10.0f;
constexpr float modelTilt = 90.0f; ///< The bullet models lie along their Y axis.

} // namespace

void Projectile::Initialize(const ProjectileData& aProjectileData)
{
    projectileData = aProjectileData;
    SceneObject& object = Object();
    object.SetPosition(projectileData.startPosition);
    object.LookAt(projectileData.startPosition + projectileData.direction * facingDistance);
    // The tilt builds on the rotation that LookAt has just set, so the two steps can't be swapped.
    object.SetRotation(object.Rotation() * Euler({modelTilt, 0.0f, 0.0f}));
    projectileData.position = object.Position();
    object.SetLayer(Layer(ProjectileManager::projectileLayer));
    InitializeSpecific();
}

void Projectile::Destroy()
{
    PoolManager::ReturnObjectToPool(projectileData.prefab, Object());
}

void Projectile::UpdateMe()
{
    const float delta = Time().Delta();
    SceneObject& object = Object();
    const Ray ray{object.Position(), projectileData.direction};
    // At 50 m/s and a frame of 0.02 s the ray reaches 1.0 + 0.1 = 1.1 m. Covering the whole step
    // keeps a fast shot from jumping over a thin collider.
    const float reach = projectileData.speed * delta + lookAhead;
    // The player's hit box is a trigger; every other target is solid.
    const Triggers triggers = projectileData.IsDeersAttack ? Triggers::Ignore : Triggers::Include;
    for (const RaycastHit& hit : physics::RaycastAll(ray, reach, {projectileData.HitLayerMask, triggers})) {
        if (hit.collider->Object().tag == "Wall")
            continue;
        hitData = ProjectileManager::RayCastHitToHitData(hit);
        ProjectileManager::ProjectileDamage(projectileData, hitData);
        Destroy();
        // Destroy has given the object back and its logic is coming off, so the shot must not go
        // on to move it or end a second time.
        return;
    }

    object.SetPosition(object.Position() + projectileData.direction * projectileData.speed * delta);
    projectileData.position = object.Position();

    // The share is taken before this frame's time comes off: with a life of 3 s and frames of 0.1
    // s it is 1 in the first frame and 2.9 / 3, about 0.97, in the second.
    projectileData.lifePercentage = projectileData.lifetime / projectileData.sourceLifeTime;
    projectileData.strength = projectileData.sourceStrength * projectileData.lifePercentage;
    projectileData.lifetime -= delta;
    if (projectileData.lifetime <= 0.0f)
        Destroy();
}

void P01::Initialize(const ProjectileData& aProjectileData)
{
    firedTime = Time().Now();
    Projectile::Initialize(aProjectileData);
}

void P01::UpdateMe()
{
    const float sinceShot = Time().Now() - firedTime;
    // With the defaults it hangs from 0.1 s to 1.0 s after the shot. The base update is skipped
    // meanwhile, so it neither hits anything nor ages, and its 3 s of life end about 3.9 s after
    // firing.
    if (sinceShot < stopTime || sinceShot > waitTime)
        Projectile::UpdateMe();
}

} // namespace vorrel
