#include "game/player/combat/grenade.h"

#include "engine/physics/collision.h"
#include "engine/physics/queries.h"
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
constexpr float leastLob = 12.0f; ///< m/s: a throw at a near point still leaves the launcher briskly.
/// Over the least speed that reaches: an arc low enough that a sheep charging at the deer is still in the blast.
constexpr float lobMargin = 2.0f;
constexpr float shellFactor = 2.0f;    ///< A shell leaves the launcher this many times faster than a thrown bomb.
constexpr float straightDown = 0.001f; ///< Metres aside below which the aim lies straight above or below.

} // namespace

float Grenade::LeastSpeed(const Vec3& from, const Vec3& to)
{
    const Vec3 toAim = to - from;
    // The least speed that reaches a point meets it at the height and the distance together.
    return std::sqrt(std::max(toAim.y + Length(toAim), 0.0f) * Length(physics::gravity));
}

Vec3 Grenade::ArcVelocity(const Vec3& from, const Vec3& to, float speed)
{
    const Vec3 toAim = to - from;
    const float aside = Length(Horizontal(toAim));
    if (aside < straightDown)
        return Normalized(toAim) * speed;
    const float g = Length(physics::gravity);
    const float square = speed * speed;
    const float root = std::sqrt(std::max(square * square - g * (g * aside * aside + 2.0f * toAim.y * square), 0.0f));
    const float climb = std::atan((square - root) / (g * aside));
    return (Normalized(Horizontal(toAim)) * std::cos(climb) + axis::up * std::sin(climb)) * speed;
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
    layerMask = projectileData.HitLayerMask | Layer::Ledge;
    SceneObject& object = Object();
    object.SetPosition(projectileData.startPosition);
    object.SetLayer(Layer(ProjectileManager::projectileLayer));

    rigidbody = object.GetOrAdd<Rigidbody>();
    rigidbody->SetVelocity({});
    rigidbody->SetAngularVelocity({});
    rigidbody->SetDrag(0.0f, spinDrag);

    const Vec3 aim = projectileData.endPosition;
    const float lob = std::max(LeastSpeed(object.Position(), aim) * lobMargin, leastLob);
    rigidbody->SetVelocity(ArcVelocity(object.Position(), aim, isLobbed ? lob : lob * shellFactor));
}

void Grenade::UpdateMe()
{
    if (!rigidbody)
        return;
    lifeTime -= Time().Delta();
    const Vec3 velocity = rigidbody->Velocity();
    const float reach = Length(velocity) * Clock::stepLength + contactMargin;
    for (const RaycastHit& hit : physics::RaycastAll({Object().Position(), velocity}, reach, {layerMask})) {
        if (IsSetOffBy(*hit.collider)) {
            Explode();
            return;
        }
    }
    if (lifeTime <= 0.0f)
        Explode();
}

void Grenade::OnCollisionEnter(const Collision& collision)
{
    if (rigidbody && layerMask.Contains(collision.other.Object().GetLayer()) && IsSetOffBy(collision.other))
        Explode();
}

bool Grenade::IsSetOffBy(const Collider& collider) const
{
    // Shells fired together fly side by side.
    return !collider.Object().GetInParents<Grenade>();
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
