#pragma once

namespace vorrel {

/// The kind of a parked vehicle: which ride template it becomes. `Other` is the self-balancing two-wheeler.
enum class CityVehicleType {
    Other,
    Bike_Bike,
    Bike_Scooter,
    Car_Bus,
    Car_CargoTruck,
    Car_Large,
    Car_Small,
    Car_Truck,
    Car_Van,
    Plane_Ground_Jet,
    Plane_Propellor,
    Tram,
    Cow_Milk,
    Cow_VR,
    Robo,
    AKIRA,
};

/// The kind of a ride, as the camera and the rider see it.
enum class VehicleType { Car, Dragon, Cow, Other, Raccoon, Zebra, Horse, Train, Robo };

} // namespace vorrel
