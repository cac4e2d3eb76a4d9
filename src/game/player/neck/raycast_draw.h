#pragma once

#include "engine/physics/queries.h"
#include "game/core/update_from_ex.h"

namespace vorrel {

/// A probe that looks along its object's +Z and remembers for a while what it saw.
class RaycastDraw : public UpdateFromEx {
public:
    float startDistance = 1.0f; ///< Metres ahead of the probe at which the ray starts.
    float distance = 0.0f;
    float waitTime = 1.0f; ///< Seconds for which a hit still counts after the ray has left it.
    LayerMask IgnoreLayer;
    Triggers triggers = Triggers::Ignore; ///< Whether the ray stops at trigger volumes too.
    RaycastHit Hit;                       ///< Good while RayCheck says so.

    bool RayCheck();

    void UpdateMe() override;

private:
    float remainTime = 0.0f;
};

} // namespace vorrel
