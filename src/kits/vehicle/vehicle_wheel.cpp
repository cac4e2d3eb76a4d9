/*
 * Ties a visible wheel to a simulated one. On creation it finds the vehicle above it, adds a wheel
 * there and reports to the controller; after that it copies the simulated pose onto its object at
 * each present. An index of -1 means that no vehicle was found, and the wheel then stays idle.
 */
#include "kits/vehicle/vehicle_wheel.h"

#include "engine/scene/world.h"
#include "kits/vehicle/vehicle_controller.h"
#include "kits/vehicle/vehicle_input_manager.h"

namespace vorrel {
namespace {

constexpr float markAboveGround = 0.03f; ///< Metres, so that the mark does not flicker in the road.

} // namespace

RaycastVehicle::WheelState VehicleWheel::State() const
{
    return vehicle && index >= 0 ? vehicle->StateOf(index) : RaycastVehicle::WheelState{};
}

void VehicleWheel::OnCreated()
{
    vehicle = Object().Parent() ? Object().Parent()->GetInParents<RaycastVehicle>() : nullptr;
    if (!vehicle)
        return;
    const SceneObject& chassis = vehicle->Object();
    restCentre = chassis.InverseTransformPoint(Object().Position());
    // The spring hangs from above the centre: a centre at 0.3 with a rest length of 0.2 connects
    // at 0.5.
    wheel.connection = restCentre + axis::up * wheel.suspensionRest;
    index = vehicle->AddWheel(wheel);
    controller = chassis.Get<VehicleController>();
    if (controller)
        controller->AddWheel(*this);
}

void VehicleWheel::OnFirstFrame()
{
    if (const std::optional<LayerMask> mask = World::Get<VehicleInputManager>().wheelRayMask; vehicle && mask)
        vehicle->groundMask = *mask;
}

void VehicleWheel::OnPresent()
{
    if (!vehicle || index < 0 || (controller && !controller->IsEnabled()))
        return;
    const RaycastVehicle::WheelState now = vehicle->StateOf(index);
    Object().SetPose(now.centre, now.rotation);
    if (!skidMark)
        return;
    const bool isMarking = now.isInContact && now.sliding >= skidFrom;
    // Moved before emission is switched on, so that a new mark does not begin at the old contact.
    if (isMarking)
        skidMark->Object().SetPosition(now.contactPoint + now.contactNormal * markAboveGround);
    skidMark->isEmitting = isMarking;
}

} // namespace vorrel
