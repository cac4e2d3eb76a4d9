#pragma once

#include "game/core/update_from_ex.h"

namespace vorrel {

/// On the deer's hit box: makes it go limp and throws it.
class VBlowOff : public UpdateFromEx {
public:
    float invincibleTime = 1.0f; ///< Seconds after one blow-away in which the next is ignored.

    /// Up and away from that point. A human or a rider stays put.
    void BlowOff(const Vec3& hitPos);
    /// Away from an attacker at that point at `back` m/s along the ground, and up at `up` m/s; as the blow above in
    /// all else, spin included.
    void ThrowFrom(const Vec3& from, float back, float up);

protected:
    /// Run over by a traffic car.
    void OnTriggerEnter(Collider& other) override;

private:
    /// Limp, and thrown as `DamageManager::BlowOff` throws; nothing within `invincibleTime` of the last blow, or for
    /// a human or a rider.
    void Throw(const Vec3& direction, float force);

    std::optional<float> lastBlowOffTime;
};

} // namespace vorrel
