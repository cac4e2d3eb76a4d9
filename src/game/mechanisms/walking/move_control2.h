#pragma once

#include "game/mechanisms/walking/move_control5.h"

#include <optional>

namespace vorrel::strida {

/// Keyboard walking in world or body axes, with the walker facing wherever the pointer points and a camera that
/// follows at fixed angles, looking ahead as fast as the walker may go. W A S D walk, Left Shift runs and Space
/// crouches for a jump, while focused.
class MoveControl2 : public MoveControl5 {
public:
    Ref<Camera> cam;               ///< The camera it moves; must be set.
    Vec3 wantedCamera;             ///< Where the camera's focus heads.
    bool localWasd = false;        ///< W A S D in the body's axes; otherwise W is world +Z and D world +X.
    float camAheadMul = 2;         ///< Metres of look-ahead per m/s of the speed limit.
    Vec3 camRotation{60, 0, 0};    ///< The camera's fixed Euler angles, in degrees.
    Ref<SceneObject> aimTarget;    ///< Optional: moved to the aim point.
    bool debugMoveForward = false; ///< As a held W.

    void FixedUpdateMe() override;
    /// The wanted heading for an aim point, or none when it is too near the walker's centre to say.
    static std::optional<Quat> headingToward(const Vec3& aim, const Vec3& centre);
    /// The ray's hit on the top of something aims at the height of its object's origin, if that lies lower.
    static Vec3 aimPointOf(const Vec3& point, const Vec3& normal, const Vec3& objectOrigin);

protected:
    void OnEnabled() override;
    void OnFirstFrame() override;
};

} // namespace vorrel::strida
