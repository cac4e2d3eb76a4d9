#pragma once

#include "game/mechanisms/walking/move_control5.h"

namespace vorrel::strida {

/// Keyboard walking with a chase camera that the mouse steers: W A S D walk relative to the camera's yaw, Left Shift
/// runs and Space crouches for a jump, while focused. Its own camera stands in for the main one.
class MoveControl1 : public MoveControl5 {
public:
    Ref<Camera> cam;
    float camYaw = 0;              ///< Radians, in (-π, π].
    Vec3 wantedCamera;             ///< Where the camera's focus heads.
    bool debugMoveForward = false; ///< As a held W.

    void FixedUpdateMe() override;

protected:
    void OnEnabled() override;
    void OnFirstFrame() override;
};

} // namespace vorrel::strida
