/*
 * Scrolls the stripes by moving the material's u offset, wrapping at both ends of the loop.
 */
#include "game/vehicles/animals/zebra_skin.h"

#include "engine/time/clock.h"
#include "game/player/vorrel_manager.h"

namespace vorrel {

void ZebraSkin::SpeedChange_Run()
{
    speed = VorrelManager::MoveInput().y * runningSpeed;
}

void ZebraSkin::UpdateMe()
{
    // At full forward, -0.1 * 0.5 gives -0.05 a second, so a loop of 0.35 takes 7 s.
    currentOffset += Time().Delta() * speed * 0.5f;
    if (currentOffset > loopOffset)
        currentOffset = 0.0f;
    if (currentOffset < 0.0f)
        currentOffset = loopOffset;
    if (mat)
        mat->uvOffset = {currentOffset, 0.0f};
}

} // namespace vorrel
