#include "game/player/camera/speed_effect.h"

#include "engine/time/clock.h"
#include "game/player/vorrel_manager.h"

namespace vorrel {

void SpeedEffect::UpdateMe()
{
    const Vec3 position = VorrelManager::VPosition();
    speed = latestPos && Time().Delta() > 0.0f ? (position - *latestPos) / Time().Delta() : Vec3();
    latestPos = position;
    camEffect->SetActive(Length(speed) > requireSpeed);
}

} // namespace vorrel
