/*
 * Two components bend the velocities of their system's particles through the shared SteerToward.
 * particleHoming follows one object and deals damage where a particle's ray hits.
 * particleHomingMultiTarget chooses a target for each particle in its late update and just steers.
 */
#include "game/player/combat/particle_homing.h"

#include "engine/base/log.h"
#include "engine/time/clock.h"
#include "game/player/combat/homing_missile.h"
#include "game/player/combat/projectile_manager.h"

namespace vorrel {
namespace {

constexpr float hitReach = 1.0f;

} // namespace

void particleHoming::OnFirstFrame()
{
    if (!target)
        target = Object();
    m_System = Object().Get<ParticleSystem>();
    projectileData.VAttackType = VAttackType::Rocketpods;
    projectileData.HitLayerMask = ProjectileManager::hitLayerMask_FromDeer;
}

void particleHoming::UpdateMe()
{
    if (!m_System || !target)
        return;
    const Vec3 aim = target->Position();
    const float closeness = SquaredLength(aim - Object().Position()) + 0.001f;
    const float turn = Time().Delta() / (homingDelay + 0.0001f) * 100.0f;
    for (Particle& particle : m_System->Particles()) {
        particle.velocity = SteerToward(particle.position, particle.velocity, aim, closeness, speed, turn, maxSpeed);
        const auto hit = physics::Raycast({particle.position, particle.velocity}, hitReach);
        if (!hit)
            continue;
        // The particle is not killed, so its ray can hit again in the next update.
        ProjectileManager::ProjectileDamage(projectileData, ProjectileManager::RayCastHitToHitData(*hit));
        Log("ヒットした　ミサイル");
    }
}

void particleHomingMultiTarget::OnFirstFrame()
{
    m_System = Object().Get<ParticleSystem>();
    // At least one slot must exist, as Choose takes the seed modulo the count.
    if (target.empty())
        target.emplace_back(Object());
    // An unset first slot resets the whole list, including later slots that were set.
    if (!target.front()) {
        for (Ref<SceneObject>& slot : target)
            slot = Object();
    }
}

int particleHomingMultiTarget::Choose(const Particle& particle) const
{
    const int count = int(target.size());
    // The seed ties a particle to one slot while the count stays the same: seed 7 with three slots
    // gives slot 1. That slot may be unset, which the caller checks.
    if (targetSelection == TSOP::random)
        return int(particle.seed % std::uint32_t(count));
    int nearest = 0;
    float best = std::numeric_limits<float>::infinity();
    for (int i = 0; i < count; ++i) {
        if (!target[i])
            continue;
        // On a tie the later one wins.
        if (const float distance = Distance(target[i]->Position(), particle.position); distance <= best) {
            best = distance;
            nearest = i;
        }
    }
    // Still 0 when no slot is set.
    return nearest;
}

void particleHomingMultiTarget::LateUpdateMe()
{
    if (!m_System || target.empty())
        return;
    // A step of 0.02 s with homingDelay 4 gives about 0.5; the small addend avoids a division by
    // zero at delay 0.
    const float turn = Time().Delta() / (homingDelay * 0.01f + 0.0001f);
    for (Particle& particle : m_System->Particles()) {
        // Kept in the member, so LastChosen reports the pick for the last particle handled.
        index = Choose(particle);
        if (!target[index])
            continue;
        const Vec3 aim = target[index]->Position();
        const float closeness = SquaredLength(aim - Object().Position()) + 0.001f;
        particle.velocity = SteerToward(particle.position, particle.velocity, aim, closeness, speed, turn, maxSpeed);
    }
}

} // namespace vorrel
