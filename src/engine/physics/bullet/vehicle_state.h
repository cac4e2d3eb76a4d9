#pragma once

#include "engine/physics/raycast_vehicle.h"

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

namespace vorrel::physics {

/// A RaycastVehicle as Bullet knows it. Bullet's own vehicle does the suspension and the tyres; the rays go through the
/// engine's queries, so that masks, triggers and colliders without a body are treated as everywhere else.
class VehicleState {
public:
    explicit VehicleState(RaycastVehicle& vehicle);

    btRaycastVehicle* Vehicle();
    Rigidbody* Body() const { return body.Get(); }

    int AddWheel(const RaycastVehicle::Wheel& wheel);
    const RaycastVehicle::Wheel& Setup(int wheel) const { return setups[size_t(wheel)]; }
    Collider* Ground(int wheel) const { return grounds[size_t(wheel)].Get(); }
    bool IsDriven() const;

    void Step();

private:
    struct Raycaster : btVehicleRaycaster {
        explicit Raycaster(VehicleState& vehicleState) : owner(vehicleState) {}
        void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;

        VehicleState& owner;
        size_t castsThisStep = 0;
    };

    void PlaceWheels();

    RaycastVehicle& owner;
    Ref<Rigidbody> body;
    Raycaster raycaster{*this};
    btRaycastVehicle::btVehicleTuning tuning;
    std::unique_ptr<btRaycastVehicle> vehicle;
    std::vector<RaycastVehicle::Wheel> setups;
    std::vector<Ref<Collider>> grounds;
};

} // namespace vorrel::physics
