/*
 * Fire stores a target and emits one particle, and UpdateMe then bends that particle's velocity
 * through SteerToward in each update and looks ahead with a ray. A hit deals the damage, kills the
 * particle and clears the target, which ends the homing until the next Fire.
 */
#include "game/player/combat/homing_missile.h"

#include "engine/physics/collider.h"
#include "engine/time/clock.h"
#include "game/player/combat/projectile_manager.h"

namespace vorrel {
namespace {

constexpr float hitReach = 1.0f; ///< Metres ahead of a particle that its ray looks.

// Blends direction and length apart, so a turn costs no speed: from (10, 0, 0) to (0, 0, 20) at t
// 0.5 the length is 15, where a straight blend gives about 11.2.
Vec3 Slerped(const Vec3& from, const Vec3& to, float t)
{
    const float fromLength = Length(from);
    const float toLength = Length(to);
    // A vector this short has no usable direction to divide out.
    if (fromLength < 1e-5f || toLength < 1e-5f)
        return from + (to - from) * t;
    const Quat turn = FromToRotation(from / fromLength, to / toLength);
    const Vec3 direction = Slerp(Quat(), turn, t) * (from / fromLength);
    return direction * (fromLength + (toLength - fromLength) * t);
}

} // namespace

Vec3 SteerToward(const Vec3& position, const Vec3& velocity, const Vec3& target, float closeness, float speed,
                 float turn, float maxSpeed)
{
    const Vec3 toTarget = target - position;
    const float distance2 = SquaredLength(toTarget);
    // The pull grows as the particle gets nearer than the emitter: with the emitter 10 m and the
    // particle 5 m from the target, the difference is about 75. The added 1.001 keeps the second
    // factor above zero even when the particle flies straight away.
    const float k = std::abs(closeness - distance2) * (Dot(Normalized(velocity), Normalized(toTarget)) + 1.001f);
    const Vec3 wanted = velocity + toTarget * speed * 0.01f * k;
    Vec3 steered = Slerped(velocity, wanted, std::clamp(turn, 0.0f, 1.0f));
    if (Length(steered) > maxSpeed)
        steered = Normalized(steered) * maxSpeed;
    return steered;
}

void HomingMissile::OnFirstFrame()
{
    m_System = Object().Get<ParticleSystem>();
    projectileData.VAttackType = VAttackType::Rocketpods;
    projectileData.HitLayerMask = ProjectileManager::hitLayerMask_FromDeer;
}

void HomingMissile::Fire(Collider& _target)
{
    // Fire may come before the first frame, and the system and the damage data must be set by
    // then.
    if (!m_System)
        OnFirstFrame();
    target = _target;
    if (m_System)
        m_System->Emit(1);
}

void HomingMissile::UpdateMe()
{
    if (!target || !m_System)
        return;
    const Vec3 aim = target->WorldBounds().Centre();
    const Vec3 fromEmitter = aim - Object().Position();
    const float closeness = SquaredLength(fromEmitter) + 0.001f;
    // A step of 0.02 s with homingDelay 4 gives a blend of about 0.5; with 1 it gives about 2,
    // which SteerToward clamps to a full turn.
    const float turn = Time().Delta() / (homingDelay + 0.0001f) * 100.0f;
    for (Particle& particle : m_System->Particles()) {
        particle.velocity = SteerToward(particle.position, particle.velocity, aim, closeness, speed, turn, maxSpeed);
        if (HitTest(particle.position, particle.velocity)) {
            particle.Kill();
            target = nullptr;
            return;
        }
    }
}

bool HomingMissile::HitTest(const Vec3& position, const Vec3& velocity)
{
    const auto hit = physics::Raycast({position, velocity}, hitReach, {projectileData.HitLayerMask});
    if (!hit || hit->collider->Object().GetLayer() == Layer::Ground)
        return false;
    ProjectileManager::ProjectileDamage(projectileData, ProjectileManager::RayCastHitToHitData(*hit));
    return true;
}

} // namespace vorrel
