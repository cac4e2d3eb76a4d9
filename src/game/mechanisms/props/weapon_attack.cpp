/*
 * Runs an endless routine that waits a random time and then fires, with each effect optional.
 */
#include "game/mechanisms/props/weapon_attack.h"

#include "engine/scene/world.h"
#include "kits/tween/tweens.h"

namespace vorrel {

Routine WeaponAttack::Fire()
{
    for (;;) {
        co_await Seconds{Random().Range(minInterval, maxInterval)};
        Shot();
    }
}

void WeaponAttack::Shot()
{
    ++shots;
    if (fireParticle)
        fireParticle->Play();
    if (fireSFX)
        fireSFX->Play();
    if (bodyRig)
        bodyRig->AddForce({0, 0, -powerReat});
    if (shotAnimation) {
        // The last jolt is ended first, so that two punches never work on the same scale together.
        Tween::KillAllOf(*shotAnimation, true);
        tween::PunchScale(*shotAnimation, Vec3(0.25f), 0.25f, 6);
    }
}

} // namespace vorrel
