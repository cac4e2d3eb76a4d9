#include "game/player/camera/transparent_shader_controller.h"

#include "engine/render/camera.h"

namespace vorrel {

void TransparentShaderController::UpdateMe()
{
    const Camera* camera = Camera::Main();
    if (!camera)
        return;
    Material& material = *smeshRenderer->material;
    material.color.a = InverseLerp(0.0f, tStartDistance, Distance(Object().Position(), camera->Object().Position()));
    material.blending = material.color.a < 1.0f ? Blending::Alpha : Blending::Opaque;
}

void TransparentShaderController::OnCreated()
{
    MaterialPtr& material = smeshRenderer->material;
    material = std::make_shared<Material>(material ? *material : Material());
}

} // namespace vorrel
