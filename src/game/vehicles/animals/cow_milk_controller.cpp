/*
 * Turns the left stick into a push and a turn on the rigidbody each update, and into a spray that
 * is on only while the stick is deflected. SetSpray keeps the particles, the special hit collider
 * and isMilkActive in step.
 */
#include "game/vehicles/animals/cow_milk_controller.h"

#include "engine/render/camera.h"
#include "engine/time/clock.h"
#include "game/core/input_utility.h"
#include "game/player/combat/vhit_collider_special.h"
#include "game/player/riding/vvehicle.h"

namespace vorrel {
namespace {

constexpr float noStick = 0.00001f;

} // namespace

void CowMilkController::UpdateMe()
{
    const Camera* camera = Camera::Main();
    const Vec2 stick = InputUtility::LeftStick();
    // The camera's up carries the stick's y, as the camera looks down on the cow from behind.
    const Vec3 up = camera ? camera->Object().Up() : axis::up;
    const Vec3 right = camera ? camera->Object().Right() : axis::right;
    const Vec3 direction = up * stick.y + right * stick.x;
    // Runs before the rig check, so the spray follows the stick even on a cow without a rigidbody.
    SetSpray(Length(direction) > noStick);
    if (!rig)
        return;
    if (enabledForce)
        rig->AddForce(direction * force * Time().Delta(), forceMode);
    // Only the stick's x turns the cow: straight forward pushes without turning.
    if (enabledTorque)
        rig->AddTorque(axis::up * (stick.x * force_r * Time().Delta()), forceMode);
}

void CowMilkController::OnFirstFrame()
{
    vVehicle = Object().Get<VVehicle>();
}

void CowMilkController::SetSpray(bool isOn)
{
    // Acts on changes only; otherwise the moo and the particles would be started again every
    // update.
    if (isMilkActive == isOn)
        return;
    isMilkActive = isOn;
    if (isOn && randomizer)
        randomizer->Play();
    if (vVehicle && vVehicle->vHitColliderSpecial)
        vVehicle->vHitColliderSpecial->IsActive = isOn;
    if (milk && isOn)
        milk->Play();
    else if (milk)
        milk->Stop();
}

} // namespace vorrel
