#include "game/player/combat/grenade.h"

#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "game/player/combat/area_damage.h"
#include "game/player/combat/pool_manager.h"
#include "game/player/combat/projectile_manager.h"

namespace vorrel {
namespace {

constexpr float blastRadius = 5.0f;
constexpr float contactMargin = 0.3f; ///< Metres beyond one step's flight that the contact ray reaches.
constexpr float spinDrag = 1.0f;
constexpr float tumble = 100.0f;

} // namespace

LayerMask Grenade::ProjectileManagerMask()
{
    return ProjectileManager::projectileLayerMask;
}

void Grenade::Initialize(const ProjectileData& aProjectileData)
{
    Launch(aProjectileData, true);
    const Vec2 spin = Random().InsideUnitCircle();
    rigidbody->AddTorque(Object().Rotation() * Vec3(spin.x * tumble, spin.y * tumble, 0.0f));
}

void GLA01::Initialize(const ProjectileData& aProjectileData)
{
    Launch(aProjectileData, false);
}

void Grenade::Launch(const ProjectileData& aProjectileData, bool isLobbed)
{
    projectileData = aProjectileData;
    lifeTime = 3.0f;
    SceneObject& object = Object();
    object.SetPosition(projectileData.startPosition);
    object.SetLayer(Layer(ProjectileManager::projectileLayer));

    rigidbody = object.GetOrAdd<Rigidbody>();
    rigidbody->SetVelocity({});
    rigidbody->SetAngularVelocity({});
    rigidbody->SetDrag(0.0f, spinDrag);

    const Camera* camera = Camera::Main();
    const Vec3 aim =
        camera ? camera->Object().Position() + camera->Object().Forward() * maxRange : projectileData.endPosition;
    Vec3 toAim = aim - object.Position();
    const float length = Length(toAim);
    // The root of the whole product: the height and the distance together set the throw's speed.
    const float speed = std::sqrt(std::abs(toAim.y + length) * Length(physics::gravity));
    if (isLobbed) {
        toAim.y = length * 0.5f;
        rigidbody->SetVelocity(Normalized(toAim) * speed * 0.5f);
    } else {
        rigidbody->SetVelocity(Normalized(toAim) * speed);
    }
}

void Grenade::UpdateMe()
{
    if (!rigidbody)
        return;
    lifeTime -= Time().Delta();
    const Vec3 velocity = rigidbody->Velocity();
    const float reach = Length(velocity) * Clock::stepLength + contactMargin;
    const bool isTouching =
        layerMask != LayerMask() && physics::Raycast({Object().Position(), velocity}, reach, {layerMask}).has_value();
    if (isTouching || lifeTime <= 0.0f)
        Explode();
}

void Grenade::Explode()
{
    AreaDamage::DamageFromDeer(VAttackType::Grenade, blastRadius, Object().Position());
    Destroy();
}

void Grenade::Destroy()
{
    if (rigidbody)
        rigidbody->SetVelocity({});
    PoolManager::ReturnObjectToPool(projectileData.prefab, Object());
}

} // namespace vorrel
