#include "game/ui/scene_components/underwater_effect.h"

#include <algorithm>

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

bool WaterBody::Covers(const Vec3& point) const
{
    const Vec2 away{point.x - centre.x, point.z - centre.y};
    const float distance = isSquare ? std::max(std::abs(away.x), std::abs(away.y)) : Length(away);
    return point.y < surface && (distance > reach) == isAround;
}

void UnderwaterSwitch::OnPresent()
{
    if (!effect)
        return;
    const Vec3 eye = Object().Position();
    effect->SetEnabled(std::ranges::any_of(waters, [&](const WaterBody& water) { return water.Covers(eye); }));
}

} // namespace vorrel
