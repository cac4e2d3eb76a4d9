#pragma once

#include "engine/scene/catalog.h"
#include "game/vehicles/city_vehicle_type.h"

namespace vorrel {

class Scene;

/// "Vehicles/Ride/" and "Vehicles/Parked/" followed by the CityVehicleType's name.
std::string RideTemplatePath(CityVehicleType type);
std::string ParkedTemplatePath(CityVehicleType type);

void RegisterVehicleTemplates(Catalog& catalog);

/// The scene's ride templates and camera distances, and the node under which the ride copies live.
void AddVehicleManager(Scene& scene);

} // namespace vorrel
