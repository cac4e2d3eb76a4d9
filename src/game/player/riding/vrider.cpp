/*
 * Passes the ride buttons and the stick on to a vehicle or a mounted animal, and keeps the seat
 * and the deer's body together. While isCarrying is set the body follows the seat; otherwise the
 * seat follows the body, provided both have the same parent. CarryBody switches between the two,
 * called from outside or by the animal rider's mounted and dismounted events. OnFirstFrame hooks
 * those events and finds the body, so FollowSeat does nothing before it has run.
 */
#include "game/player/riding/vrider.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "game/core/input_utility.h"
#include "game/player/camera/cam_target_controller.h"
#include "game/player/movement/animal_input.h"
#include "game/player/movement/gravity_controller.h"
#include "game/player/neck/head_controller.h"
#include "game/player/riding/vvehicle_checker.h"
#include "game/player/vinput_manager.h"
#include "game/player/vorrel_manager.h"
#include "game/ui/touch/touch_button_manager.h"
#include "kits/locomotion/animal_rider.h"
#include "kits/vehicle/vehicle_input_manager.h"

namespace vorrel {
namespace {

constexpr float steeringShare = 1.0f / 3.0f;
constexpr float throttleShare = 0.5f;

} // namespace

// Vibrates on each press, even one that mounts nothing. The animal rider is asked first, and the
// vehicle checker sees the press only if the animal rider did not take it.
bool VRider::GetButtonDown_Mount()
{
    VInputManager::VibrateMobile(HapticType::MediumImpact);
    if (AnimalRiderScript && AnimalRiderScript->MountPressed())
        return true;
    return VVehicleCheckerScript && VVehicleCheckerScript->GetButtonDown_Mount();
}

bool VRider::CanDismount() const
{
    return (VVehicleCheckerScript && VVehicleCheckerScript->IsRiding()) ||
           (AnimalRiderScript && AnimalRiderScript->CanDismount());
}

void VRider::Update_Rider(const Vec2& stick)
{
    // A stick pushed fully to (1, 1) reaches the vehicle as about (0.33, 0.5).
    if (VVehicleCheckerScript && VVehicleCheckerScript->IsRiding())
        World::Get<VehicleInputManager>().Update_Handle({stick.x * steeringShare, stick.y * throttleShare});
}

void VRider::GetButtonDown_Jump()
{
    if (AnimalRiderScript && AnimalRiderScript->IsRiding())
        AnimalRiderScript->Jump();
}

void VRider::GetButtonDown_Attack()
{
    if (AnimalRiderScript && AnimalRiderScript->IsRiding())
        AnimalRiderScript->Attack();
}

void VRider::CarryBody(bool isCarried)
{
    const VorrelManager* player = VorrelManager::Instance();
    // A repeated call with the same value ends here, so the parts are not switched off twice.
    if (!player || isCarrying == isCarried)
        return;
    // Must be set before FollowSeat below, which reads it to decide which of the two objects
    // moves.
    isCarrying = isCarried;
    SceneObject& body = player->HeadControllerScript->Object();
    // Getting up gives them back: the body walks and collides only once it stands on the ground again.
    if (isCarried) {
        for (Component* part : std::initializer_list<Component*>{body.Get<AnimalLocomotion>(), body.Get<AnimalInput>(),
                                                                 body.Get<GravityController>(),
                                                                 body.Get<CapsuleCollider>()}) {
            if (part)
                part->SetEnabled(false);
        }
        // Speed left over from before the mount must not carry on while the seat sets the body's
        // pose.
        if (auto* rig = player->HeadControllerScript->rig.Get())
            rig->SetVelocity({});
        // Seats the body at once instead of leaving it behind until the next fixed or late update.
        FollowSeat();
    }
}

void VRider::UpdateMe()
{
    if (TouchButtonManager* touch = TouchButtonManager::Instance()) {
        // CanDismount is included so that the button stays up during a ride, when it serves for
        // getting off.
        const bool canMount = (VVehicleCheckerScript && VVehicleCheckerScript->CanRide()) ||
                              (AnimalRiderScript && AnimalRiderScript->CanMount()) || CanDismount();
        touch->ButtonSetActive_Action(canMount, TouchButtonManager::Ride);
    }
    // Vehicles go no further: their stick arrives through Update_Rider.
    if (!AnimalRiderScript || !AnimalRiderScript->IsRiding())
        return;
    const VorrelManager* player = VorrelManager::Instance();
    const Vec2 stick = VorrelManager::MoveInput();
    const Vec3 forward = player && player->VorrelCamera ? player->VorrelCamera->Object().Forward() : axis::forward;
    // The stick is relative to the view: (0, 1) becomes (0, 0, 1) and is then turned by the
    // camera's yaw, so looking up or down does not tilt the direction.
    AnimalRiderScript->Steer(Yaw(Heading(forward)) * Vec3(stick.x, 0.0f, stick.y));
    if (Time().Scale() > 0.0f && InputUtility::GetButtonDown("Attack"))
        GetButtonDown_Attack();
}

void VRider::OnFirstFrame()
{
    riderRigidbody = Object();
    if (const VorrelManager* player = VorrelManager::Instance())
        characterRigidbody = player->HeadControllerScript->Object();
    if (AnimalRiderScript) {
        AnimalRiderScript->mounted.Add(*this, [this](Mountable&) { CarryBody(true); });
        AnimalRiderScript->dismounted.Add(*this, [this](Mountable&) {
            const VorrelManager* player = VorrelManager::Instance();
            if (!player)
                return;
            // The body takes the seat's last pose before the carrying ends, because afterwards
            // FollowSeat may pull the seat to wherever the body is.
            player->HeadControllerScript->Object().SetPose(Object().Position(), Object().Rotation());
            CarryBody(false);
            player->HeadControllerScript->DisactivateRagDoll();
            player->CamTargetCTRL->ChangeCamPosi_Normal(); // The state did not change, so nothing else brings it back.
        });
    }
}

void VRider::FollowSeat()
{
    if (!characterRigidbody)
        return;
    if (isCarrying)
        characterRigidbody->SetPose(Object().Position(), Object().Rotation());
    else if (Object().Parent() == characterRigidbody->Parent()) // Beside the deer, not on a ride.
        Object().SetPose(characterRigidbody->Position(), characterRigidbody->Rotation());
}

} // namespace vorrel
