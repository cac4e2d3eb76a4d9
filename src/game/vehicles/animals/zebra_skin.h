#pragma once

#include "engine/render/material.h"
#include "game/core/update_from_ex.h"

namespace vorrel {

/// Scrolls a zebra's stripes: slowly backwards at rest, and with the stick while it is ridden.
class ZebraSkin : public UpdateFromEx {
public:
    float loopOffset = 0.35f; ///< Where the stripe pattern repeats, in texture units.
    float speed = -0.005f;
    float currentOffset = 0.0f;
    MaterialPtr mat; ///< Its own copy, which nothing else shares.

    void SpeedChange_Run();
    void SpeedChange_Normal() { speed = restingSpeed; }

    void UpdateMe() override;

    static constexpr float restingSpeed = -0.005f;
    static constexpr float runningSpeed = -0.1f; ///< At full forward.
};

} // namespace vorrel
