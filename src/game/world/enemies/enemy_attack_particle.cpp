/*
 * Listens to the collisions of the particle system on its object and turns them into damage or an
 * effect, both taken from attack 0 of the chosen kind.
 */
#include "game/world/enemies/enemy_attack_particle.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/queries.h"
#include "game/player/combat/damage_manager.h"
#include "game/player/combat/effect_manager.h"
#include "game/player/health/vhitbox.h"
#include "game/world/enemies/enemy_attack_row.h"

namespace vorrel {

void EnemyAttackParticle::OnCreated()
{
    if (auto* particles = Object().Get<ParticleSystem>())
        particles->collided.Add(*this, &EnemyAttackParticle::Hit);
}

void EnemyAttackParticle::Hit(const RaycastHit& hit)
{
    const EnemyAttack* attack = EnemyAttackRow(enemyType, 0);
    if (!attack || !hit.collider)
        return;
    // The tag is read from the collider's own object, not from its parents; the damage is given
    // the emitter's position, not the point of impact.
    if (hit.collider->Object().tag == VHitbox::tag)
        DamageManager::DamageFromEnemy(*hit.collider, *attack, Object().Position());
    else
        EffectManager::EffectPlay(attack->effectType, hit.collider->Object().Position());
}

} // namespace vorrel
