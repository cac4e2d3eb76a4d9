#pragma once

#include "engine/time/clock.h"
#include "game/core/update_from_ex.h"

namespace vorrel {

/// Turns steadily about its own axes: rotors, fans, a toy helicopter's blades.
class HeliRotor : public UpdateFromEx {
public:
    Vec3 rotateVector{0, 300, 0}; ///< Degrees a second about each of its own axes.

    void UpdateMe() override
    {
        Object().SetLocalRotation(Object().LocalRotation() * Euler(rotateVector * Time().Delta()));
    }
};

} // namespace vorrel
