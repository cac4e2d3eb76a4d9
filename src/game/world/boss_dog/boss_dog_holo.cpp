/*
 * Adds the same spin for every hit, whatever its damage, and bypasses the base class's damage
 * handling.
 */
#include "game/world/boss_dog/boss_dog_holo.h"

#include "kits/auto_rotate/auto_rotate.h"

namespace vorrel {

void BossDogHolo::GetDamage(float)
{
    if (autoRotate)
        autoRotate->speed += addRotateSpeed;
}

} // namespace vorrel
