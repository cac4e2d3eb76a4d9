#pragma once

#include "engine/render/mesh_renderer.h"
#include "game/vehicles/city_vehicle_type.h"

namespace vorrel {

/// A parked vehicle, or a traffic car, that the player can take. Riding hides it and seats the player on a rideable
/// copy of the scene's ride template for its kind; getting off brings it back where the copy stands, dents and all.
class VehicleChanger : public Component {
public:
    CityVehicleType cityVehicleType = CityVehicleType::Car_Small;
    bool isFlyingCar = false; ///< A traffic car that hovers in the future.
    int meshIndex = 0;        ///< Which look of the ride copy to show.
    Ref<MeshRenderer> meshFilter; ///< The parked look, which takes the copy's dented mesh at get-off.
    Ref<SceneObject> spawnPosition; ///< Optional: where the copy appears, turned as it is.

    /// The copy of the latest ride; null before the first.
    SceneObject* NewObj() const { return newObj.Get(); }

    /// False when nothing could be ridden, so that the rider can give up the ride.
    bool Ride();

    /// Makes the copy and seats the rider on it. False when there is no copy to sit on.
    bool RideOnly();

    void GetOff();

    /// Turns a vehicle that was hit into a loose body that no longer keeps to its path.
    void ActivateRigidbody(bool isGetOff);

protected:
    void OnFirstFrame() override;

private:
    bool AkiraCheck();
    void SetDeer(bool active, SceneObject& rideParent);
    void CargoTruckCheck(SceneObject& copy);
    void DeerUpPosition();

    Ref<SceneObject> newObj;
    bool isRidedOnce = false;
};

} // namespace vorrel
