#pragma once

#include "game/core/update_from_ex.h"

namespace vorrel::strida {

/// Turns its object about the up axis while the left or right arrow key is held, from the rotation it had when
/// it was enabled.
class SimpleRotate : public UpdateFromEx {
public:
    float angleStep = 5; ///< Degrees a physics step.
    Quat initialRot;
    float angle = 0; ///< Degrees.

    void FixedUpdateMe() override;

protected:
    void OnEnabled() override;
};

} // namespace vorrel::strida
