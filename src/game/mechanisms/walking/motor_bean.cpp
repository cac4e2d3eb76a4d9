/*
 * Turns a position error into a bounded acceleration in two proportional stages, for single axes
 * and for vectors, and keeps no state between calls.
 */
#include "game/mechanisms/walking/motor_bean.h"

#include "game/mechanisms/walking/extension_methods.h"
#include "game/mechanisms/walking/my_math.h"

namespace vorrel::strida {

float MotorBean::getAccel(float targetPos, float curPos, float curSpeed, float maxAccelMultiplier) const
{
    // With the default settings and a multiplier of 1, an error of 0.5 from rest wants speed 2.5
    // and gives 50; an error of 2 wants speed 10, whose 200 is cut to 100.
    const float wantedSpeed = MyMath::clamp((targetPos - curPos) * distanceToSpeed, maxSpeed);
    return MyMath::clamp((wantedSpeed - curSpeed) * speedDifToAccel, maxAccel * maxAccelMultiplier);
}

float MotorBean::getAccel(float targetPos, float curPos, float curSpeed, float externalAccel,
                          float maxAccelMultiplier) const
{
    const float wantedSpeed = MyMath::clamp((targetPos - curPos) * distanceToSpeed, maxSpeed);
    // The external part is added before the limit, so the sum stays bounded too.
    return MyMath::clamp((wantedSpeed - curSpeed) * speedDifToAccel + externalAccel, maxAccel * maxAccelMultiplier);
}

Vec3 MotorBean::getAccel(const Vec3& targetPos, const Vec3& curPos, const Vec3& curSpeed,
                         float maxAccelMultiplier) const
{
    const Vec3 wantedSpeed = ExtensionMethods::limit((targetPos - curPos) * distanceToSpeed, maxSpeed);
    return ExtensionMethods::limit((wantedSpeed - curSpeed) * speedDifToAccel, maxAccel * maxAccelMultiplier);
}

} // namespace vorrel::strida
