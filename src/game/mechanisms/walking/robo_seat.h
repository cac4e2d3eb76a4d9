#pragma once

#include "game/core/update_from_ex.h"

namespace vorrel::strida {

/// On the robot's rideable copy: keeps its get-off point under the walking body, so that the parked robot comes back
/// where the ridden one stands and faces, and keeps the gun's aim point on the camera's view.
class RoboSeat : public UpdateFromEx {
public:
    Ref<SceneObject> body;     ///< Where the robot really is.
    Ref<SceneObject> getOff;   ///< At the feet of the body, turned as the body heads.
    Ref<SceneObject> aimPoint; ///< Follows the camera's view, for the gun to turn to.
    float aimDistance = 40;

    void LateUpdateMe() override;
};

} // namespace vorrel::strida
