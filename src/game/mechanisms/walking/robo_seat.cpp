/*
 * Each late update puts getOff at the body's x, z and heading but at this object's own height, and
 * aimPoint aimDistance ahead of the main camera.
 */
#include "game/mechanisms/walking/robo_seat.h"

#include "engine/render/camera.h"

namespace vorrel::strida {

void RoboSeat::LateUpdateMe()
{
    if (body && getOff) {
        const Vec3 standsAt = body->Position();
        getOff->SetPose({standsAt.x, Object().Position().y, standsAt.z}, Yaw(body->EulerAngles().y));
    }
    const Camera* camera = Camera::Main();
    if (aimPoint && camera) {
        const SceneObject& eye = camera->Object();
        aimPoint->SetPosition(eye.Position() + eye.Forward() * aimDistance);
    }
}

} // namespace vorrel::strida
