#pragma once

#include "engine/scene/scene_object.h"
#include "game/vehicles/city_vehicle_type.h"

namespace vorrel {

/// The milk cow, and the same cow in a headset: rides that the stick pushes about, spraying milk. Parked, they
/// graze; `type` says which.
void BuildCowRide(SceneObject& root, CityVehicleType type);
void BuildParkedCow(SceneObject& root, CityVehicleType type);

} // namespace vorrel
