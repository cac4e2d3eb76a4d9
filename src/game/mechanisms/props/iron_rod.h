#pragma once

#include "engine/time/clock.h"
#include "game/core/update_from_ex.h"

namespace vorrel {

/// A rod or shaft that tumbles about its own axes at once, as a stirrer in a vat or a mixer's paddle.
class IronRod : public UpdateFromEx {
public:
    Vec3 angle{1, 1, 1};  ///< How much of `speed` goes to each of its own axes.
    float speed = 180.0f; ///< Degrees a second, scaled by `angle`.

    void UpdateMe() override
    {
        Object().SetLocalRotation(Object().LocalRotation() * Euler(angle * speed * Time().Delta()));
    }
};

} // namespace vorrel
