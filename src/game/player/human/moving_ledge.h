#pragma once

#include "game/core/update_from_ex.h"

namespace vorrel {

/// Carries its object to and fro along `travel`, easing at both ends, so that whoever hangs from it rides along.
class MovingLedge : public UpdateFromEx {
public:
    Vec3 travel{0.0f, 2.5f, 0.0f}; ///< From where it starts, in metres.
    float period = 8.0f;           ///< Seconds there and back.

    void FixedUpdateMe() override;

protected:
    void OnCreated() override;

private:
    Vec3 start;
    float elapsed = 0.0f;
};

} // namespace vorrel
