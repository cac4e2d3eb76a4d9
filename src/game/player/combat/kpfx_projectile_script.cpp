/*
 * The first frame spawns the flying effect and the muzzle flash. After that, either the lifetime
 * check in UpdateMe or the first contact that counts leads to DestroyShot, which spawns the
 * impact, gives the trails their own timers and removes the shot.
 */
#include "game/player/combat/kpfx_projectile_script.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/collision.h"
#include "engine/time/clock.h"
#include "game/player/combat/destroy_after.h"

namespace vorrel {
namespace {

constexpr float muzzleSeconds = 1.5f;
constexpr float trailSeconds = 3.0f;
constexpr float impactSeconds = 5.0f;
constexpr float fadeSeconds = 2.0f;

} // namespace

void KPFXProjectileScript::OnFirstFrame()
{
    generatedTime = Time().Now();
    SceneObject& shot = Object();
    // The flying effect is a child and travels with the shot; the muzzle flash has no parent and
    // stays where the shot began.
    if (projectileParticle)
        projectile = Instantiate(projectileParticle, {shot.Position(), shot.Rotation(), &shot});
    if (muzzleParticle)
        DestroyAfter::Schedule(Instantiate(muzzleParticle, {shot.Position(), shot.Rotation()}), muzzleSeconds);
}

void KPFXProjectileScript::UpdateMe()
{
    if (Time().Now() - generatedTime > lifeTime)
        DestroyShot();
}

void KPFXProjectileScript::OnCollisionEnter(const Collision& collision)
{
    // A contact with an ignored layer does not use up the one contact that starts the timer.
    if (hasCollided || ignoreLayer.Contains(collision.other.Object().GetLayer()))
        return;
    hasCollided = true;
    After(Seconds{impactWaitTime}, [this] { DestroyShot(); });
}

void KPFXProjectileScript::DestroyShot()
{
    // The lifetime can run out during the impact wait, and a second pass would spawn a second
    // impact.
    if (std::exchange(isDestroyed, true))
        return;
    SceneObject& shot = Object();
    if (impactParticle)
        DestroyAfter::Schedule(Instantiate(impactParticle, {shot.Position(), Quat()}), impactSeconds);
    if (projectile) {
        for (const std::string& trail : trailParticles) {
            if (SceneObject* lingering = projectile->FindChild(trail))
                DestroyAfter::Schedule(*lingering, trailSeconds);
        }
        DestroyAfter::Schedule(*projectile, trailSeconds);
    }
    // Trails elsewhere below the shot fade out too, so that they do not vanish at once.
    const std::vector<ParticleSystem*> systems = shot.GetAllInChildren<ParticleSystem>();
    // Starts at the second system, so the first one found is left out whatever its name.
    for (std::size_t i = 1; i < systems.size(); ++i) {
        if (systems[i]->Object().name.find("Trail") != std::string::npos)
            DestroyAfter::Schedule(systems[i]->Object(), fadeSeconds);
    }
    shot.DestroyLater();
}

} // namespace vorrel
