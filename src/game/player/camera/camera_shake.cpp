#include "game/player/camera/camera_shake.h"

#include "engine/input/input_state.h"
#include "game/core/time_scale_manager.h"
#include "game/player/camera/tick_rate.h"
#include "game/ui/ui_manager.h"

namespace vorrel {
namespace {

void ShowDistanceIndicator(bool isShown)
{
    if (const UIManager* hud = UIManager::Instance())
        hud->CamDistanceButton->SetActive(isShown);
}

} // namespace

void CameraShake::UpdateMe()
{
    UpdateShake();
    if (TimeScaleManager::TimeScale() > 0.0f)
        UpdateDistance();
}

void CameraShake::UpdateShake()
{
    // It eases back during a shake too, or a long run of hits would walk it away from the deer.
    const Vec3 rest = originalPos + axis::back * cameraDistance + framing;
    Vec3 position = Lerp(Object().LocalPosition(), rest, Damping(returnSpeed, Time().Delta()));
    if (remainShakeTime > 0.0f) {
        remainShakeTime -= Time().Delta();
        // A random walk spreads with the root of the number of its steps.
        const float stride = magnitude * std::sqrt(TicksInFrame());
        for (int i = 0; i < position.length(); ++i)
            position[i] += Random().Range(-stride, stride);
    }
    Object().SetLocalPosition(position);
}

void CameraShake::UpdateDistance()
{
    cameraDistance = std::clamp(cameraDistance + Input().Wheel() * wheelNotch, nearest, farthest);
    if (cameraDistance != lastCameraDistance) {
        lastCameraDistance = cameraDistance;
        remainUITime = UITime;
        ShowDistanceIndicator(true);
    } else if (remainUITime > 0.0f) {
        remainUITime -= Time().Delta();
        if (remainUITime <= 0.0f)
            ShowDistanceIndicator(false);
    }
}

} // namespace vorrel
