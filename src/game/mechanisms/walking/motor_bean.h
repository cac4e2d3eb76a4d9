#pragma once

#include "engine/math/vector.h"

namespace vorrel::strida {

/// A proportional controller: distance gives a wanted speed, the speed difference an acceleration.
class MotorBean {
public:
    float distanceToSpeed = 5;
    float maxSpeed = 100;
    float speedDifToAccel = 20;
    float maxAccel = 100; ///< Before the caller's multiplier.

    float getAccel(float targetPos, float curPos, float curSpeed, float maxAccelMultiplier) const;
    float getAccel(float targetPos, float curPos, float curSpeed, float externalAccel, float maxAccelMultiplier) const;
    /// With length limits in place of clamps.
    Vec3 getAccel(const Vec3& targetPos, const Vec3& curPos, const Vec3& curSpeed, float maxAccelMultiplier) const;
    void copyFrom(const MotorBean& other) { *this = other; }
};

} // namespace vorrel::strida
