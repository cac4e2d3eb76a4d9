#include "game/vehicles/ride/segway_ride.h"

#include "engine/time/clock.h"
#include "game/core/input_utility.h"

namespace vorrel {

void SegwayRide::UpdateMe()
{
    // The stick stands in for the two axes, which are the keys and the pad's stick alike.
    const Vec2 stick = InputUtility::LeftStick();
    const float v = stick.y;
    const float h = stick.x;
    const float turn = Time().Delta() * tire_speed;
    if (tire_l)
        tire_l->SetLocalRotation(tire_l->LocalRotation() * Yaw((v + h) * turn));
    if (tire_r)
        tire_r->SetLocalRotation(tire_r->LocalRotation() * Yaw((v - h) * turn));
    if (segwayBody)
        segwayBody->SetLocalEulerAngles({-180.0f, v * leanPerStick + 90.0f, 90.0f});
}

} // namespace vorrel
