#pragma once

#include "game/core/update_from_ex.h"

namespace vorrel {

/// On the deer's hit box: makes it go limp and throws it.
class VBlowOff : public UpdateFromEx {
public:
    float invincibleTime = 1.0f; ///< Seconds after one blow-away in which the next is ignored.
    /// Seconds after the deer was last limp (thrown, or swinging) in which no blow knocks it down again, so that a
    /// deer that has just got up can step away before the next blow lands. The blow still hurts.
    float getUpGrace = 1.5f;
    float uprightTime = 1.5f;  ///< Seconds of a throw along the ground in which the flying deer is turned upright.
    float uprightRate = 10.0f; ///< How quickly, per second, that turn closes.

    /// Up and away from that point. A human or a rider stays put.
    void BlowOff(const Vec3& hitPos);
    /// Away from an attacker at that point at `back` m/s along the ground, and up at `up` m/s, without a spin; as
    /// the blow above in all else.
    void ThrowFrom(const Vec3& from, float back, float up);

protected:
    void FixedUpdateMe() override;
    /// Run over by a traffic car.
    void OnTriggerEnter(Collider& other) override;

private:
    /// Makes the deer limp for a throw; false, and nothing thrown, within `invincibleTime` of the last blow, or for
    /// a human or a rider.
    bool GoLimp();

    std::optional<float> lastBlowOffTime;
    std::optional<float> thrownAlongAt;
    std::optional<float> lastLimpAt; ///< Game time of the last step in which the deer lay limp. ///< Game time of the
                                     ///< last throw along the ground.
};

} // namespace vorrel
