#pragma once

#include "engine/scene/template.h"
#include "game/core/singleton_behaviour.h"
#include "game/vehicles/city_vehicle_type.h"

#include <map>

namespace vorrel {

/// The scene's ride templates, what their wheels stand on, and how far the camera stays behind each kind of ride.
class VehicleManager : public SingletonSerializedBehaviour<VehicleManager> {
public:
    std::vector<Template> CityVehicleList; ///< By CityVehicleType.
    LayerMask WheelRayMask = LayerMask::All();
    std::map<VehicleType, float> VehicleCamZs;

    /// In metres; 1 for a kind that has none.
    float VehicleCamZ(VehicleType vehicleType) const;

    /// Empty for a kind beyond the list.
    Template RideTemplate(CityVehicleType type) const;

protected:
    void OnCreated() override;
};

} // namespace vorrel
