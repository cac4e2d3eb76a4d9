#pragma once

#include "engine/physics/raycast_vehicle.h"
#include "engine/render/trail_renderer.h"

namespace vorrel {

class VehicleController;

/// One wheel of a VehicleController, on the object that shows it: a child of the vehicle, placed where the wheel's
/// centre is at rest. It turns, steers and rides its spring as the wheel does, and leaves a skid mark while it slides.
/// While the vehicle's controller is off, it is left as it is, for others to pose.
class VehicleWheel : public Component {
public:
    RaycastVehicle::Wheel wheel; ///< Its connection is worked out from where the object stands.
    bool steers = false;
    bool drives = true;
    float steerSign = 1.0f;     ///< -1 for the rear wheels of a vehicle that steers with all four.
    float skidFrom = 0.35f;      ///< How much the tyre must slide before it marks the ground.
    Ref<TrailRenderer> skidMark; ///< Optional, on an object of its own, not below the wheel.

    int Index() const { return index; }
    RaycastVehicle::WheelState State() const;

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnPresent() override;

private:
    Ref<RaycastVehicle> vehicle;
    Ref<VehicleController> controller;
    Vec3 restCentre;
    int index = -1;
};

} // namespace vorrel
