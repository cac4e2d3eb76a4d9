/*
 * Switches the camera, hit box, attack volume and HUD over to a ride in RideOn and back in
 * RideOff, with isRiding marking the time between. Parts that are not set are skipped, so one
 * class serves different rides. The vehicle type selects the extras of the robot, the zebra and
 * the dragon. OnCreated and OnFirstFrame prepare the parked state that the first RideOn starts
 * from.
 */
#include "game/player/riding/vvehicle.h"

#include "game/player/camera/cam_target_controller.h"
#include "game/player/combat/vhit_collider_special.h"
#include "game/player/health/vhitbox.h"
#include "game/player/neck/head_controller.h"
#include "game/player/vorrel_manager.h"
#include "game/ui/touch/touch_button_manager.h"
#include "game/ui/ui_manager.h"
#include "game/vehicles/animals/zebra_skin.h"
#include "game/vehicles/swapping/vehicle_manager.h"
#include "game/world/enemies/enemy_hit_box.h"
#include "kits/ik/look_at_ik.h"

namespace vorrel {
namespace {

/// While the robot is ridden, its HUD sight shows and the dash button wears the robot's pictures.
void ShowRobotControls(bool isRobo)
{
    if (const UIManager* hud = UIManager::Instance(); hud && hud->TargetRobo)
        hud->TargetRobo->SetActive(isRobo);
    if (TouchButtonManager* touch = TouchButtonManager::Instance())
        touch->ButtonDashChengeRobo(isRobo);
}

} // namespace

void VVehicle::RideOn()
{
    isRiding = true;
    VorrelManager* player = VorrelManager::Instance();
    if (const VehicleManager* vehicles = VehicleManager::Instance(); player && vehicles)
        player->CamTargetCTRL->FrameRide(Object(), vehicles->VehicleCamZ(vehicleType));
    if (player && cameraTilt)
        player->CamTargetCTRL->LookDownFromBehind(cameraTilt, &Object());
    if (vHitColliderSpecial)
        vHitColliderSpecial->IsActive = true;
    if (player && vHitBoxTransform)
        player->VHitboxScript->SetHitBoxPoint(*vHitBoxTransform);
    // The parked vehicle's own hit box comes back in RideOff.
    if (enemyHitBox)
        enemyHitBox->Object().SetActive(false);
    if (vehicleType == VehicleType::Robo)
        ShowRobotControls(true);
    // Replaces the target given in OnFirstFrame, so a ridden dragon looks where the neck's long
    // target is instead of at its rider.
    if (vehicleType == VehicleType::Dragon && lookAt && player)
        lookAt->target = player->HeadControllerScript->target_long;
}

void VVehicle::RideOff()
{
    // Cleared first, so that UpdateMe no longer asks for the zebra's running speed and the normal
    // speed set below lasts.
    isRiding = false;
    // An animal is left without a change of state, which is what otherwise brings the hit box back to the deer.
    VorrelManager* player = VorrelManager::Instance();
    // An empty tilt ends the view from above that RideOn asked for.
    if (player && cameraTilt)
        player->CamTargetCTRL->LookDownFromBehind(std::nullopt);
    // Acts only while the hit box still hangs on this ride's point; if something has already moved
    // it elsewhere, that placement is kept.
    if (player && vHitBoxTransform && player->VHitboxScript->Object().Parent() == vHitBoxTransform.Get()) {
        if (VorrelManager::StateEquals(VSTATE::Human))
            player->VHitboxScript->SetHitBoxPoint_Human();
        else
            player->VHitboxScript->SetHitBoxPoint_Normal();
    }
    if (vHitColliderSpecial)
        vHitColliderSpecial->IsActive = false;
    if (enemyHitBox)
        enemyHitBox->Object().SetActive(true);
    if (vehicleType == VehicleType::Robo)
        ShowRobotControls(false);
    if (vehicleType == VehicleType::Zebra && zebraSkin)
        zebraSkin->SpeedChange_Normal();
    if (vehicleType == VehicleType::Dragon && lookAt) {
        lookAt->active = false;
        if (const VorrelManager* player = VorrelManager::Instance())
            lookAt->target = player->HeadControllerScript->Object();
    }
}

void VVehicle::UpdateMe()
{
    // Asked for again on each update of the ride, not just once in RideOn.
    if (isRiding && vehicleType == VehicleType::Zebra && zebraSkin)
        zebraSkin->SpeedChange_Run();
}

void VVehicle::OnCreated()
{
    order = ApplicationUpdateOrder::VVehicle;
    // A ride nobody has mounted yet must not hurt anything; RideOn switches this on.
    if (vHitColliderSpecial)
        vHitColliderSpecial->IsActive = false;
}

void VVehicle::OnFirstFrame()
{
    if (vehicleType == VehicleType::Dragon && lookAt) {
        lookAt->active = true;
        if (const VorrelManager* player = VorrelManager::Instance())
            lookAt->target = player->VHitboxScript->Object();
    }
    // A skin that is already assigned is kept; the children are searched only when there is none.
    if (vehicleType == VehicleType::Zebra && !zebraSkin)
        zebraSkin = Object().GetInChildren<ZebraSkin>();
}

} // namespace vorrel
