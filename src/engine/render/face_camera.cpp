#include "engine/render/face_camera.h"

#include "engine/render/camera.h"

namespace vorrel {

void FaceCamera::OnPresent()
{
    const Camera* camera = Camera::Main();
    if (!camera)
        return;
    const Vec3 away = Horizontal(Object().Position() - camera->Object().Position());
    if (SquaredLength(away) > 1e-6f)
        Object().SetRotation(LookRotation(away));
}

} // namespace vorrel
