/*
 * Swaps a parked vehicle for a drivable copy and back. Ride tries the cutscene first and otherwise
 * has RideOnly create the copy, hide the parked object and seat the rider. GetOff takes the rider
 * off, hides the copy and shows the parked object in its place. newObj links the two halves; after
 * get-off it still holds the copy, which the next RideOnly destroys.
 */
#include "game/vehicles/swapping/vehicle_changer.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/core/spawn_parent_manager.h"
#include "game/core/transform_extension.h"
#include "game/player/neck/head_controller.h"
#include "game/player/riding/vrider.h"
#include "game/player/riding/vvehicle.h"
#include "game/player/vorrel_manager.h"
#include "game/ui/ui_manager.h"
#include "game/vehicles/deform/vvehicle_deformer.h"
#include "game/vehicles/ride/vehicle_tire.h"
#include "game/vehicles/ride/vvehicle_controller.h"
#include "game/vehicles/swapping/vehicle_manager.h"
#include "game/vehicles/swapping/vehicle_postion_setter.h"
#include "game/vehicles/traffic/car_path.h"
#include "game/world/cutscenes/city_timeline_manager.h"
#include "game/world/enemies/enemy_controller.h"
#include "game/world/era_manager.h"
#include "kits/vibration/bone_vibration.h"
#include "kits/vehicle/vehicle_controller.h"

namespace vorrel {
namespace {

constexpr float looseMass = 1000.0f;  ///< kg of a hit vehicle once it has a body.
constexpr float seatLift = 0.5f;      ///< Metres above the ride's seat where the rider sits.
constexpr float deerDrop = 2.0f;      ///< Metres above the rider where the deer is put down.
constexpr float outOfTheWay = 1000.0f; ///< Metres up where a used copy waits.
constexpr float futureCargoDrag = 1.0f;
constexpr float hoverSpeed = 3.0f;
constexpr float hoverRange = 2.0f;

bool IsLive(const Ref<SceneObject>& object)
{
    // An object marked by DestroyLater can still be referenced, so a set reference alone is not
    // enough.
    return object && !object->IsDoomed();
}

} // namespace

bool VehicleChanger::Ride()
{
    return AkiraCheck() || RideOnly();
}

bool VehicleChanger::RideOnly()
{
    const VehicleManager* vehicles = VehicleManager::Instance();
    const Template ride = vehicles ? vehicles->RideTemplate(cityVehicleType) : Template();
    if (!ride) {
        Log("ない");
        return false;
    }
    SceneObject& source = spawnPosition ? *spawnPosition : Object();
    if (IsLive(newObj)) // Nothing reads an earlier copy, and a rider could otherwise collect hundreds.
        newObj->DestroyLater();
    SceneObject& copy = Instantiate(ride, {source.Position(), source.Rotation()});
    if (copy.IsDoomed()) // It refused to exist outside a ride.
        return false;
    newObj = copy;
    if (const SpawnParentManager* parents = SpawnParentManager::Instance(); parents && parents->Vehicles)
        copy.SetParent(parents->Vehicles.Get());
    // Without a spawn point the copy took the parked vehicle's full rotation. Only the heading is
    // kept, so one lying at (0, 90, 80) starts upright at (0, 90, 0).
    if (!spawnPosition)
        copy.SetEulerAngles({0.0f, Object().EulerAngles().y, 0.0f});

    auto* controller = copy.Get<VVehicleController>();
    if (controller)
        controller->MeshChange(meshIndex);
    if (auto* kit = copy.Get<VehicleController>())
        kit->EnableControls(0);
    // Hidden only once a usable copy exists, so the early returns above leave the parked vehicle
    // in the scene.
    Object().SetActive(false);
    if (auto* vehicle = copy.Get<VVehicle>())
        vehicle->RideOn();
    SetDeer(true, controller ? controller->RidePosition() : copy);
    CargoTruckCheck(copy);
    return true;
}

void VehicleChanger::GetOff()
{
    if (!IsLive(newObj))
        return;
    SceneObject& copy = *newObj;
    // Comes first, as the rider is still a child of the copy and would be hidden with it.
    DeerUpPosition();
    copy.SetActive(false);
    Object().SetActive(true);
    if (auto* deformer = copy.Get<VVehicleDeformer>())
        deformer->MeshChange_GetOff(meshFilter.Get());

    // The place is read before the copy is raised below, or the parked vehicle could end up there
    // too.
    const auto* controller = copy.Get<VVehicleController>();
    const SceneObject& place = controller && controller->GetOffPosition ? *controller->GetOffPosition : copy;
    Object().SetPose(place.Position(), place.Rotation());
    if (auto* vehicle = copy.Get<VVehicle>())
        vehicle->RideOff();
    if (auto* enemy = Object().Get<EnemyController>()) {
        Log("のりものDie");
        enemy->Die(false);
    }
    if (auto* setter = Object().Get<VehiclePostionSetter>())
        setter->PositionInit();
    if (cityVehicleType == CityVehicleType::AKIRA)
        Object().SetLocalEulerAngles({0.0f, Object().LocalEulerAngles().y, 0.0f});
    ActivateRigidbody(true);
    TransformExtension::AddPositionY(copy, outOfTheWay);
    // Nothing else takes them away, and on foot they would do nothing.
    if (const UIManager* hud = UIManager::Instance()) {
        // AkiraCheck shows the first of these and VVehicleController the second.
        for (UIAnimation* button : {hud->JumpButton.Get(), hud->UpDownButton.Get()}) {
            if (button)
                button->SetActive(false);
        }
    }
}

void VehicleChanger::ActivateRigidbody(bool)
{
    // A body from an earlier get-off is kept as it is. Without a collider none is added, as the
    // vehicle would fall through the ground.
    if (Object().Get<Rigidbody>() || !Object().Get<Collider>())
        return;
    Object().Add<Rigidbody>().SetMass(looseMass);
    // A path that went on moving the object would work against its new body.
    if (auto* path = Object().Get<CarPath>())
        path->Stop();
}

void VehicleChanger::OnFirstFrame()
{
    if (!isFlyingCar || EraManager::CurrentEra() != EraType::Future || !Object().Get<CarPath>())
        return;
    auto& wobble = Object().Add<BoneVibration>();
    wobble.speed = hoverSpeed;
    wobble.range = hoverRange;
    if (auto* tires = Object().GetInChildren<VehicleTire>())
        tires->ChangeTire_SF(false);
}

bool VehicleChanger::AkiraCheck()
{
    if (cityVehicleType != CityVehicleType::AKIRA)
        return false;
    if (const UIManager* hud = UIManager::Instance(); hud && hud->JumpButton)
        hud->JumpButton->SetActive(true);
    CityTimelineManager* cutscenes = CityTimelineManager::Instance();
    // False lets Ride go on to RideOnly, so the vehicle is ridden directly from the second time
    // on, or when there is no cutscene manager. Without a manager isRidedOnce stays unset, and the
    // cutscene can still play later.
    if (isRidedOnce || !cutscenes)
        return false;
    isRidedOnce = true;
    cutscenes->CurrentVehicle = this;
    cutscenes->PlayTimeline(PlayableType::AKIRA);
    Object().SetActive(false);
    return true;
}

void VehicleChanger::SetDeer(bool active, SceneObject& rideParent)
{
    const VorrelManager* player = VorrelManager::Instance();
    if (!player)
        return;
    SceneObject& rider = player->VRiderScript->Object();
    const Vec3 seat = rideParent.Position() + axis::up * seatLift;
    // As a child the rider moves with the ride. Put off, it goes under the parent of the head
    // controller's object and keeps just the heading, so that it stands upright.
    if (active) {
        rider.SetParent(&rideParent);
        rider.SetPose(seat, rideParent.Rotation());
    } else {
        rider.SetParent(player->HeadControllerScript->Object().Parent());
        rider.SetPose(seat, Yaw(rideParent.EulerAngles().y));
    }
}

void VehicleChanger::CargoTruckCheck(SceneObject& copy)
{
    if (EraManager::CurrentEra() != EraType::Future || cityVehicleType != CityVehicleType::Car_CargoTruck)
        return;
    // This sets the angular drag, which VVehicleFly passes through unchanged when it sets the
    // linear one in each step.
    if (auto* body = copy.Get<Rigidbody>())
        body->SetDrag(body->Drag(), futureCargoDrag);
}

void VehicleChanger::DeerUpPosition()
{
    const VorrelManager* player = VorrelManager::Instance();
    if (!player)
        return;
    // Needs a live newObj, which GetOff has checked.
    if (auto* controller = newObj->Get<VVehicleController>())
        SetDeer(false, controller->RidePosition());
    SceneObject& body = player->HeadControllerScript->Object();
    // Read after SetDeer has moved the rider, so the heights add up: 0.5 m above the seat and 2 m
    // more put the body 2.5 m above it.
    const Vec3 rider = player->VRiderScript->Object().Position();
    body.SetPose(rider + axis::up * deerDrop, Yaw(Object().EulerAngles().y));
    player->HeadControllerScript->ModifyPuppetPelvisPosition();
}

} // namespace vorrel
