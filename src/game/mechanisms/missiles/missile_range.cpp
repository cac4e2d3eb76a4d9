/*
 * `current` alone drives the reload: while it holds a missile the wait stands still, and once it
 * reads empty the frames add up until Place zeroes the wait.
 */
#include "game/mechanisms/missiles/missile_range.h"

#include "engine/time/clock.h"
#include "game/player/health/vhitbox.h"

namespace vorrel::kestro {

void MissileRange::OnFirstFrame()
{
    Place();
}

void MissileRange::OnFrame()
{
    if (current)
        return;
    emptyFor += Time().Delta();
    if (emptyFor >= reloadTime)
        Place();
}

void MissileRange::Place()
{
    emptyFor = 0;
    if (missile)
        current = &Instantiate(missile, {.position = Object().Position(), .rotation = Object().Rotation()});
}

bool MissileBlowOff::OnMissileMessage(std::string_view name, const MissileValue*)
{
    if (name != message)
        return false;
    // A matching message is counted and answered with true even without a hitbox.
    ++hits;
    if (hitbox)
        hitbox->BlowOff();
    return true;
}

} // namespace vorrel::kestro
