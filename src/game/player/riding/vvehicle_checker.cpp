/*
 * Remembers the ride trigger the player stands in and the vehicle it rides; a set
 * lastVehicleChanger is what counts as riding. Entering a trigger makes CanRide possible,
 * RideCheck finds the vehicle above that trigger, and Ride either completes or is undone by
 * RideFailed.
 */
#include "game/player/riding/vvehicle_checker.h"

#include "engine/physics/collider.h"
#include "game/player/neck/head_controller.h"
#include "game/player/riding/vrider.h"
#include "game/player/vmesh.h"
#include "game/player/vorrel_manager.h"
#include "game/vehicles/swapping/vehicle_changer.h"

namespace vorrel {
namespace {

constexpr std::string_view rideTriggerTag = "RideTrigger";

} // namespace

bool VVehicleChecker::CanRide() const
{
    return currentRideTriggerObj && currentRideTriggerObj->IsActiveAndEnabled() && !IsRiding() &&
           VorrelManager::StateIsNormalOrHuman();
}

bool VVehicleChecker::RideCheck()
{
    if (!CanRide())
        return false;
    auto* changer = currentRideTriggerObj->Object().GetInParents<VehicleChanger>();
    if (!changer)
        return false;
    Ride(*changer);
    // True even if the vehicle refused: the press is used up, and GetOffCheck is not tried for it.
    return true;
}

bool VVehicleChecker::GetOffCheck()
{
    if (!IsRiding())
        return false;
    Log("GetOff 1");
    VorrelManager& player = *VorrelManager::Instance();
    player.VRiderScript->CarryBody(false);
    // The changer is needed for this call, so the reference is cleared only afterwards.
    lastVehicleChanger->GetOff();
    lastVehicleChanger = nullptr;
    player.HeadControllerScript->DisactivateRagDoll();
    return true;
}

void VVehicleChecker::Ride(VehicleChanger& changer)
{
    currentRideTriggerObj = nullptr;
    // Set before the state changes, so IsRiding already holds during the calls below.
    lastVehicleChanger = changer;
    VorrelManager& player = *VorrelManager::Instance();
    player.CurrentSTATE.SetValueIfNotEqual(VSTATE::Ride);
    player.VMeshScript->AllMeshHide();
    player.VRiderScript->CarryBody(true);
    if (!changer.Ride())
        RideFailed();
}

void VVehicleChecker::RideFailed()
{
    VorrelManager& player = *VorrelManager::Instance();
    lastVehicleChanger = nullptr;
    player.VRiderScript->CarryBody(false);
    player.HeadControllerScript->DisactivateRagDoll();
}

void VVehicleChecker::OnTriggerEnter(Collider& other)
{
    if (other.Object().tag == rideTriggerTag)
        currentRideTriggerObj = other;
}

void VVehicleChecker::OnTriggerExit(Collider& other)
{
    // Leaving an earlier, overlapping trigger does not forget the one entered later.
    if (currentRideTriggerObj.Get() == &other)
        currentRideTriggerObj = nullptr;
}

} // namespace vorrel
