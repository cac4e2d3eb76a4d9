#pragma once

#include "engine/math/bounds.h"
#include "engine/render/mesh.h"
#include "game/player/combat/v_attack_type.h"
#include "game/vehicles/city_vehicle_type.h"

#include <functional>
#include <span>

namespace vorrel {

/// How a ride drives: what the vehicle kit's controller is given.
struct Handling {
    float mass = 1000.0f;         ///< kg.
    float acceleration = 9.0f;    ///< m/s² from a stand.
    float topSpeed = 22.0f;       ///< m/s.
    float maxSteer = 32.0f;       ///< Degrees.
    float jumpForce = 6.0f;       ///< m/s.
    float balance = 0.0f;         ///< Two-wheelers stay up by it.
    float stiffness = 30.0f;      ///< Of the springs, per kilogram.
    float grip = 2.0f;
};

struct WheelPlace {
    Vec3 centre; ///< At rest.
    float radius = 0.34f;
    float width = 0.22f;
    bool steers = false;
    bool isShown = true; ///< A balancer's wheels are turned by its own animation instead.
};

/// One kind of city vehicle, parked and ridden.
struct VehicleKind {
    CityVehicleType type;
    VehicleType rideType = VehicleType::Car;
    VAttackType attack = VAttackType::Car_Tackle;
    std::function<MeshPtr()> body; ///< Built once, on first use.
    std::vector<WheelPlace> wheels;
    Color hub;
    Bounds hull;     ///< The solid part, in the vehicle's space.
    Vec3 seat;       ///< Where the deer stands on it, in full view.
    float driverScale = 0.8f;
    Handling handling;
    bool flies = false; ///< Takes off in the future.
    std::optional<Vec3> propeller;
};

/// Every kind that there is a model for, in the order of CityVehicleType.
std::span<const VehicleKind> VehicleKinds();
const VehicleKind* KindOf(CityVehicleType type);

/// The body's mesh, built on first use and shared.
MeshPtr BodyOf(const VehicleKind& kind);

} // namespace vorrel
