/*
 * Swaps a parked model for a rideable copy and back on the Mount button. While rideCopy is set the
 * ride is on: RoboSeat pins the player to the seat, and the player's state, meshes, head rig and
 * camera stay switched over. GetOff undoes this in turn and takes the parked model's new place
 * from the copy's body.
 */
#include "game/mechanisms/walking/robo_ride.h"

#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "game/core/input_utility.h"
#include "game/mechanisms/walking/focus_grabber.h"
#include "game/player/camera/cam_target_controller.h"
#include "game/player/neck/head_controller.h"
#include "game/player/vmesh.h"
#include "game/player/vorrel_manager.h"
#include "game/ui/ui_animation.h"
#include "game/ui/ui_manager.h"

namespace vorrel::strida {
namespace {

/// Where the player stands after getting off: beside the robot's feet.
constexpr Vec3 getOffStep{0, 0, -4.5f};

void ShowRobotSight(bool isShown)
{
    if (UIManager* hud = UIManager::Instance(); hud && hud->TargetRobo)
        hud->TargetRobo->SetActive(isShown);
}

} // namespace

void RoboRide::UpdateMe()
{
    if (!InputUtility::GetButtonDown("Mount"))
        return;
    // One press does one thing: getting off cannot lead straight into a new ride, even though the
    // parked model is then active and within reach.
    if (IsRidden())
        GetOff();
    else if (parked && parked->IsActive() && VorrelManager::StateEquals(VSTATE::Normal) &&
             Distance(VorrelManager::VPosition(), parked->Position()) <= reach)
        Ride();
}

void RoboRide::Ride()
{
    VorrelManager* hub = VorrelManager::Instance();
    if (!hub || !rideTemplate || !parked)
        return;
    rideCopy = Instantiate(rideTemplate, {parked->Position(), parked->Rotation()});
    parked->SetActive(false);
    hub->CurrentSTATE.SetValueIfNotEqual(VSTATE::Ride);
    hub->VMeshScript->AllMeshHide();
    hub->HeadControllerScript->rig->SetKinematic(true);
    // Must be read before FOVChange is given the riding distance, since GetOff hands this value
    // back.
    normalCamDistance = hub->CamTargetCTRL->distance;
    hub->CamTargetCTRL->FOVChange(hub->CamTargetCTRL->FOV_Ride, camDistance);
    for (FocusGrabber* grabber : rideCopy->GetAllInChildren<FocusGrabber>())
        grabber->grab = true;
    ShowRobotSight(true);
}

void RoboRide::GetOff()
{
    VorrelManager* hub = VorrelManager::Instance();
    if (!rideCopy)
        return;
    // The body's place has to be read while the copy still exists. The parked model keeps its own
    // height and takes only x, z and heading: a body at (10,5,20) parks a model of height 0 at
    // (10,0,20).
    const RoboSeat* ridden = rideCopy->Get<RoboSeat>();
    if (parked && ridden && ridden->body) {
        const Vec3 standsAt = ridden->body->Position();
        const float heading = ridden->body->EulerAngles().y;
        parked->SetPose({standsAt.x, parked->Position().y, standsAt.z}, Yaw(heading));
        parked->SetActive(true);
    }
    rideCopy->DestroyLater();
    // Cleared at once, so IsRidden is false even before the delayed destruction happens. What
    // follows concerns only the player and needs the hub.
    rideCopy = nullptr;
    ShowRobotSight(false);
    if (!hub)
        return;
    hub->HeadControllerScript->rig->SetKinematic(false);
    hub->CamTargetCTRL->FOVChange(hub->CamTargetCTRL->FOV_Normal, normalCamDistance);
    if (!VorrelManager::StateEquals(VSTATE::Ride))
        return; // Thrown off already, by death: the deer stays where it fell.
    // The step is in the parked model's space, so this relies on the pose set above and turns with
    // the robot's heading. Without a parked model the player stays put.
    const Vec3 beside = parked ? parked->TransformPoint(getOffStep) : hub->Object().Position();
    hub->BecomeDeerFrom(VSTATE::Ride);
    hub->Teleport(beside);
}

void RoboRide::OnDisabled()
{
    UpdateFromEx::OnDisabled();
    // A scene that is going takes the rider and the robot with it.
    if (IsRidden() && !Scenes().IsUnloading())
        GetOff();
}

// Runs in both the physics step and the late update, so the seat's movement in either is followed.
// The state test lets go of a player who has left Ride while the copy still exists.
void RoboSeat::HoldRider() const
{
    VorrelManager* hub = VorrelManager::Instance();
    if (!hub || !seat || !VorrelManager::StateEquals(VSTATE::Ride))
        return;
    hub->Object().SetPosition(seat->Position());
    hub->HeadControllerScript->Object().SetLocalPosition({});
}

void RoboSeat::LateUpdateMe()
{
    HoldRider();
    const Camera* camera = Camera::Main();
    if (aimPoint && camera) {
        const SceneObject& eye = camera->Object();
        aimPoint->SetPosition(eye.Position() + eye.Forward() * aimDistance);
    }
}

} // namespace vorrel::strida
