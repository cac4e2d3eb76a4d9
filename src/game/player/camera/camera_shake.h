#pragma once

#include "game/core/update_from_ex.h"

namespace vorrel {

/// Moves the camera about its rest place: back and forth with the mouse wheel, and in a jitter when a hit lands.
class CameraShake : public UpdateFromEx {
public:
    float duration = 0.3f;
    float magnitude = 0.3f;      ///< The largest step on each axis in a thirtieth of a second, in metres.
    float returnSpeed = 10.0f;   ///< Per second.
    float cameraDistance = 0.0f; ///< Metres behind the rest place.
    float nearest = 0.0f;        ///< The least that the wheel sets it to, in metres; below 0 is in front.
    float farthest = 0.0f;       ///< The most, in metres.
    float wheelNotch = 0.0f;     ///< Metres for each notch of the wheel.
    float UITime = 1.0f;         ///< Seconds for which the HUD shows that the distance has changed.
    Vec3 framing;                ///< Metres from the rest place, for a view that has to take in more.

    /// Shakes do not add up: one that is running starts afresh.
    void Shake() { remainShakeTime = std::max(duration, remainShakeTime); }

    void UpdateMe() override;

protected:
    void OnFirstFrame() override { originalPos = Object().LocalPosition(); }

private:
    void UpdateShake();
    void UpdateDistance();

    Vec3 originalPos;
    float remainShakeTime = 0.0f;
    float remainUITime = 0.0f;
    float lastCameraDistance = 0.0f;
};

} // namespace vorrel
