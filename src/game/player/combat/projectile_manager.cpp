/*
 * Turns a request to fire into a pooled object with flight logic on it, and passes its hits on as
 * damage. The player's and the enemy's AddProjectile fill in side, hit mask and attack, then meet
 * in the third overload, which works out the rest and launches the object. In flight, a Projectile
 * calls back here to convert its ray hit and to deal the damage. Initialize should run before the
 * first shot, because without pools each shot loads its own object.
 */
#include "game/player/combat/projectile_manager.h"

#include "engine/base/enum_names.h"
#include "engine/physics/collider.h"
#include "engine/scene/find.h"
#include "game/core/data_asset_registry.h"
#include "game/core/table_row.h"
#include "game/player/combat/damage_manager.h"
#include "game/player/combat/deer_attack_data.h"
#include "game/player/combat/effect_manager.h"
#include "game/player/combat/grenade.h"
#include "game/player/combat/loader.h"
#include "game/player/combat/pool_manager.h"
#include "game/player/combat/projectile.h"

namespace vorrel {
namespace {

constexpr const char* folder = "Projectiles/";
constexpr int bulletCount = 100;
constexpr int specialCount = 20;
constexpr float slowShotSpeed = 10.0f;

// Each entry gets a pool named after its enumerator. Every name that PoolName can return, apart
// from DefaultBullet, has to be covered here, or those shots fall back to loading.
constexpr GunType specialPools[] = {
    GunType::Grenade, GunType::RabbitGun, GunType::GLA01, GunType::Revolver, GunType::P01,   GunType::SMG02,
    GunType::DMR01,   GunType::GAT01,     GunType::EG01,  GunType::Shot1,    GunType::Shot2, GunType::Santa,
};

// The logic is added anew for each shot, because the pool strips it when the object comes back.
// Types without a case of their own fly as a DefaultBullet.
IProjectile& AddLogic(SceneObject& object, GunType gunType)
{
    switch (gunType) {
    case GunType::RabbitGun:
        return object.Add<RabbitGun>();
    case GunType::Grenade:
    case GunType::Santa:
        return object.Add<Grenade>();
    case GunType::GLA01:
        return object.Add<GLA01>();
    default:
        return object.Add<DefaultBullet>();
    }
}

} // namespace

void ProjectileManager::Initialize()
{
    projectileCounter = 0;
    NewObject("Projectiles");
    PoolManager::CreatePool(folder, "DefaultBullet", bulletCount);
    for (GunType type : specialPools)
        PoolManager::CreatePool(folder, std::string(EnumName(type)), specialCount);
}

bool ProjectileManager::IsBallistic(GunType gunType)
{
    // These are the types that AddLogic gives Grenade or GLA01 logic; a new thrown type has to be
    // added in both places.
    return gunType == GunType::Grenade || gunType == GunType::GLA01 || gunType == GunType::Santa;
}

std::string ProjectileManager::PoolName(GunType gunType)
{
    switch (gunType) {
    case GunType::RabbitGun:
    case GunType::Grenade:
    case GunType::GLA01:
    case GunType::Santa:
    case GunType::P01:
    case GunType::Revolver:
    case GunType::GAT01:
    case GunType::DMR01:
    case GunType::SMG02:
    case GunType::EG01:
    case GunType::Shot1:
    case GunType::Shot2:
        // The enumerator's name is also the asset's name: Revolver leads to
        // "Projectiles/Revolver_Prefab". Renaming an enumerator therefore means renaming its
        // prefab.
        return std::string(EnumName(gunType));
    case GunType::FT01:
    case GunType::LMG01:
    case GunType::Rocketpods:
    case GunType::LA:
        // These types have no pool of their own and draw on the 20 copies of SMG02, so heavy fire
        // from one can recall the shots of another.
        return "SMG02";
    default:
        return "DefaultBullet";
    }
}

void ProjectileManager::AddProjectile(VAttackType vAttackType, GunType gunType, const Vec3& aPosition,
                                      const Vec3& bPosition)
{
    ProjectileData data;
    data.VAttackType = vAttackType;
    data.IsDeersAttack = true;
    data.HitLayerMask = hitLayerMask_FromDeer;
    AddProjectile(gunType, std::move(data), aPosition, bPosition);
}

void ProjectileManager::AddProjectile(const EnemyAttack& eAttack, GunType gunType, const Vec3& aPosition,
                                      const Vec3& bPosition, float speed)
{
    ProjectileData data;
    data.IsDeersAttack = false;
    // The row is copied into the shot, so its damage no longer depends on the caller's object.
    data.EAttack = eAttack;
    data.HitLayerMask = hitLayerMask_FromEnemy;
    // Zero leaves the struct's default of 50 m/s in place.
    if (speed != 0.0f)
        data.speed = speed;
    AddProjectile(gunType, std::move(data), aPosition, bPosition);
}

void ProjectileManager::AddProjectile(GunType gunType, ProjectileData projectileData, const Vec3& aPosition,
                                      const Vec3& bPosition)
{
    // From (0, 1, 0) to (0, 1, 20) this gives (0, 0, 1). Projectile multiplies it by speed and
    // time, so it needs unit length.
    projectileData.direction = Normalized(bPosition - aPosition);
    projectileData.startPosition = aPosition;
    projectileData.endPosition = bPosition;
    // The starting values are kept because strength and lifetime change in flight, and the fading
    // is worked out from these two.
    projectileData.sourceStrength = projectileData.strength;
    projectileData.sourceLifeTime = projectileData.lifetime;
    // Whatever prefab the caller set is overwritten: the name must match the pool used below,
    // since the shot goes back by it.
    projectileData.prefab = PoolName(gunType);
    // This comes after the caller's speed and wins over it, so a P01 shot is launched at 10 m/s
    // for either side.
    if (gunType == GunType::P01)
        projectileData.speed = slowShotSpeed;

    // Counted before an object is sought, so this is the number of shots asked for, including
    // those for which nothing could be loaded.
    ++projectileCounter;
    SceneObject* object = PoolManager::GetObjectFromPool(projectileData.prefab);
    // Reached when the pool is missing or has nothing to give; the path is the one that the pool
    // would have loaded from.
    if (!object)
        object = Loader::LoadSceneObject(folder + projectileData.prefab + "_Prefab");
    if (!object)
        return;
    AddLogic(*object, gunType).Initialize(projectileData);
}

void ProjectileManager::ProjectileDamage(const ProjectileData& aProjectileData, const HitData& aHitData)
{
    if (!aHitData.gameObject || !aHitData.collider)
        return;
    Collider& collider = *aHitData.collider;
    if (!aProjectileData.IsDeersAttack) {
        if (!DamageManager::DamageFromEnemy(collider, aProjectileData.EAttack, aHitData.position))
            EffectManager::EffectPlay(aProjectileData.EAttack.effectType, aHitData.position);
        return;
    }
    if (DamageManager::DamageFromDeer(collider, aProjectileData.VAttackType, aHitData.position, true))
        return;
    // A player's shot carries only its attack type, so the effect is looked up in the table;
    // without a row nothing is played. An enemy's shot brings its row along.
    if (const DeerAttack* row = RowOf(DataAssetRegistry::DeerAttackData().AttackList, aProjectileData.VAttackType))
        EffectManager::EffectPlay(row->effectType, aHitData.position);
}

HitData ProjectileManager::RayCastHitToHitData(const RaycastHit& aRayCastHit)
{
    HitData hit;
    hit.collider = aRayCastHit.collider;
    hit.result = true;
    // Without a collider the object stays empty, and ProjectileDamage then ignores the hit.
    if (aRayCastHit.collider)
        hit.gameObject = aRayCastHit.collider->Object();
    hit.position = aRayCastHit.point;
    hit.direction = aRayCastHit.normal;
    hit.distance = aRayCastHit.distance;
    return hit;
}

} // namespace vorrel
