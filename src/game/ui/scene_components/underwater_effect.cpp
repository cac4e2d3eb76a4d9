/*
 * Installs a material as the camera's screen effect and refreshes its values each frame, so
 * changed settings show while running.
 */
#include "game/ui/scene_components/underwater_effect.h"

namespace vorrel {

void UnderwaterEffect::OnEnabled()
{
    Pass();
}

void UnderwaterEffect::OnFrame()
{
    Pass();
}

void UnderwaterEffect::OnDisabled()
{
    // Clears the effect only while it is still this material, so one that something else has
    // installed since stays in place.
    if (Camera* camera = Object().Get<Camera>(); camera && camera->screenEffect == _mat)
        camera->screenEffect = nullptr;
}

void UnderwaterEffect::Pass() const
{
    Camera* camera = Object().Get<Camera>();
    if (!camera || !_mat)
        return;
    _mat->SetFloat("_NoiseFrequency", _noiseFrequency);
    _mat->SetFloat("_NoiseSpeed", _noiseSpeed);
    _mat->SetFloat("_NoiseScale", _noiseScale);
    _mat->SetFloat("_PixelOffset", _pixelOffset);
    _mat->SetFloat("_DepthStart", _depthStart);
    _mat->SetFloat("_DepthDistance", _depthDistance);
    camera->screenEffect = _mat;
}

} // namespace vorrel
