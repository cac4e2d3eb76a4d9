#pragma once

#include "game/core/update_from_ex.h"

namespace vorrel {

/// On the deer's hit box: makes it go limp and throws it.
class VBlowOff : public UpdateFromEx {
public:
    float invincibleTime = 1.0f; ///< Seconds after one blow-away in which the next is ignored.

    /// Up and away from that point. A human or a rider stays put.
    void BlowOff(const Vec3& hitPos);

protected:
    /// Run over by a traffic car.
    void OnTriggerEnter(Collider& other) override;

private:
    std::optional<float> lastBlowOffTime;
};

} // namespace vorrel
