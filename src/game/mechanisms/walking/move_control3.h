#pragma once

#include "game/mechanisms/walking/move_control5.h"

namespace vorrel::strida {

/// A walker's controller without input: it walks along `moveDir` and faces `chassisRot`, which a driver such as
/// StridaNpc1 writes. It never jumps by itself; a driver that sets the jump fields does. Its other settings are those
/// of the robot's controller.
class MoveControl3 : public MoveControl5 {
public:
    Vec3 moveDir;    ///< A world direction; its length does not matter, zero stands.
    Quat chassisRot; ///< The wanted heading; forward is +X.

    void FixedUpdateMe() override;

protected:
    void OnFirstFrame() override;
};

} // namespace vorrel::strida
