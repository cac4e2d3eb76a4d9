/*
 * Prepares a ride copy for the era and runs its input. A copy created outside the ride state marks
 * itself for destruction before it looks up its components, and VehicleChanger checks for that
 * straight after instantiating. In the future, the first frame hands the copy over from the kit's
 * controller to VVehicleFly.
 */
#include "game/vehicles/ride/vvehicle_controller.h"

#include "engine/time/clock.h"
#include "game/audio/sound_manager.h"
#include "game/core/input_utility.h"
#include "game/core/time_scale_manager.h"
#include "game/player/combat/vhit_collider_special.h"
#include "game/player/movement/gravity_controller.h"
#include "game/player/riding/vvehicle.h"
#include "game/player/vorrel_manager.h"
#include "game/ui/ui_manager.h"
#include "game/vehicles/deform/vvehicle_deformer.h"
#include "game/vehicles/ride/vehicle_tire.h"
#include "game/vehicles/ride/vvehicle_fly.h"
#include "game/world/era_manager.h"

namespace vorrel {

SceneObject& VVehicleController::RidePosition()
{
    if (!ridePosition)
        ridePosition = Object();
    return *ridePosition;
}

void VVehicleController::MeshChange(int index)
{
    if (!meshTransform)
        return;
    const std::vector<SceneObject*>& looks = meshTransform->Children();
    for (SceneObject* look : looks)
        look->SetActive(false);
    // The looks are hidden before this test, so an index out of range, such as 3 with three looks,
    // shows none and leaves the deformer as it was.
    if (index < 0 || size_t(index) >= looks.size())
        return;
    looks[size_t(index)]->SetActive(true);
    auto* deformer = Object().Get<VVehicleDeformer>();
    if (auto* mesh = looks[size_t(index)]->Get<MeshRenderer>(); deformer && mesh)
        deformer->MeshChange(*mesh);
}

void VVehicleController::UpdateMe()
{
    if (vVehicle && vVehicle->vHitColliderSpecial)
        vVehicle->vHitColliderSpecial->IsActive = Length(VorrelManager::MoveInput()) > 0.0f;
    // Jump is tried only while time runs and on the press itself, and the sound depends on its
    // result.
    if (kitController && TimeScaleManager::TimeScale() != 0.0f && InputUtility::GetButtonDown("Jump") &&
        kitController->Jump())
        SoundManager::PlaySound(SoundIndex::Jump, 1.0f, {});
}

void VVehicleController::OnCreated()
{
    if (!VorrelManager::StateEquals(VSTATE::Ride)) {
        Log("State Rideじゃないので破壊 ");
        Object().DestroyLater();
        return;
    }
    kitController = Object().Get<VehicleController>();
    vVehicle = Object().Get<VVehicle>();
}

void VVehicleController::OnFirstFrame()
{
    auto* fly = Object().Get<VVehicleFly>();
    if (EraManager::CurrentEra() != EraType::Future || !fly)
        return;
    fly->IsEnabled = true;
    // The climb is counted from here; with startTime left at 0 it could already be over.
    fly->startTime = Time().Now();
    if (kitController)
        kitController->SetEnabled(false);
    if (const UIManager* hud = UIManager::Instance(); hud && hud->UpDownButton)
        hud->UpDownButton->SetActive(true);
    if (auto* tires = Object().Get<VehicleTire>())
        tires->ChangeTire_SF(true);
    if (auto* gravity = Object().Get<GravityController>())
        gravity->SetEnabled(false);
}

} // namespace vorrel
