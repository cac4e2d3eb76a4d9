/*
 * Turns the distance from the main camera to the nearest of several points into an alpha, and
 * gives it to the body's material and to the tints of the parts drawn apart.
 */
#include "game/player/camera/transparent_shader_controller.h"

#include "engine/render/camera.h"

namespace vorrel {

void TransparentShaderController::OnPresent()
{
    const Camera* camera = Camera::Main();
    if (!camera)
        return;
    const Vec3 eye = camera->Object().Position();
    float nearest = Distance(Object().Position(), eye);
    for (const Ref<SceneObject>& part : alsoNear)
        if (part)
            nearest = std::min(nearest, Distance(part->Position(), eye));
    Material& material = *smeshRenderer->material;
    // With tStartDistance 1, a camera 0.25 m away gives an alpha of 0.25.
    material.color.a = InverseLerp(0.0f, tStartDistance, nearest);
    material.blending = material.color.a < 1.0f ? Blending::Alpha : Blending::Opaque;
    for (const Ref<MeshRenderer>& part : alsoFades)
        if (part)
            part->tint.a = material.color.a;
}

void TransparentShaderController::OnCreated()
{
    // The copy keeps the fade off other renderers that share the material, and a default stands in
    // for none, since OnPresent dereferences it.
    MaterialPtr& material = smeshRenderer->material;
    material = std::make_shared<Material>(material ? *material : Material());
}

} // namespace vorrel
