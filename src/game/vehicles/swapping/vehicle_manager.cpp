/*
 * Looks up ride templates and camera distances by kind, and passes the scene's wheel mask on to
 * the input manager.
 */
#include "game/vehicles/swapping/vehicle_manager.h"

#include "engine/scene/world.h"
#include "kits/vehicle/vehicle_input_manager.h"

namespace vorrel {

float VehicleManager::VehicleCamZ(VehicleType vehicleType) const
{
    const auto found = VehicleCamZs.find(vehicleType);
    if (found != VehicleCamZs.end())
        return found->second;
    Log("CamZなかった");
    return 1.0f;
}

Template VehicleManager::RideTemplate(CityVehicleType type) const
{
    // A negative value turns into a huge index here, so the single comparison below rejects it
    // too.
    const size_t index = size_t(type);
    return index < CityVehicleList.size() ? CityVehicleList[index] : Template();
}

void VehicleManager::OnCreated()
{
    SceneSingleton::OnCreated();
    if (Instance() == this)
        World::Get<VehicleInputManager>().wheelRayMask = WheelRayMask;
}

} // namespace vorrel
