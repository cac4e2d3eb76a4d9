/*
 * Turns the object about the upright axis to face the camera, then shrinks it where it would fill
 * more than its share of the view's height.
 */
#include "engine/render/face_camera.h"

#include "engine/render/camera.h"

#include <cmath>

namespace vorrel {

void FaceCamera::OnPresent()
{
    const Camera* camera = Camera::Main();
    if (!camera)
        return;
    const Vec3 toSign = Object().Position() - camera->Object().Position();
    const Vec3 away = Horizontal(toSign);
    // Straight above or below the camera there is no level direction to take, so the last rotation
    // stays.
    if (SquaredLength(away) > 1e-6f)
        Object().SetRotation(LookRotation(away));
    if (maxViewShare <= 0.0f || height <= 0.0f)
        return;

    // Taken once, so that shrinking starts from the same scale each frame and does not build up.
    if (!restScale)
        restScale = Object().LocalScale();
    const float parentScale = Object().Parent() ? Object().Parent()->WorldScale().y : 1.0f;
    const float standing = height * restScale->y * parentScale;
    const float viewHeight = 2.0f * Length(toSign) * std::tan(glm::radians(camera->fieldOfView) * 0.5f);
    // With a 90 degree field of view, 2 m away, the view is 4 m high; a share of 0.25 allows 1 m,
    // so a 2 m sign is halved.
    const float shrink = standing > 0.0f ? std::min(1.0f, maxViewShare * viewHeight / standing) : 1.0f;
    Object().SetLocalScale(*restScale * shrink);
}

} // namespace vorrel
