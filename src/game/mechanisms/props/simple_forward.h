#pragma once

#include "engine/time/clock.h"
#include "game/core/update_from_ex.h"

namespace vorrel {

/// Drifts for ever at a steady speed along its own axes: a boat putting out to sea, a cloud, a blimp.
class SimpleForward : public UpdateFromEx {
public:
    Vec3 speed{0, 0, 0}; ///< Metres a second along its own right, up and forward.

    void UpdateMe() override
    {
        Object().SetPosition(Object().Position() + Object().Rotation() * (speed * Time().Delta()));
    }
};

} // namespace vorrel
