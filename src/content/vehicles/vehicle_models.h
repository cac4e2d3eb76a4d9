#pragma once

#include "engine/math/color.h"
#include "engine/render/mesh.h"

#include <vector>

namespace vorrel {

/// A road vehicle's coachwork, in its own space: ground at y = 0, +Z forward, the middle at the origin.
struct RoadVehicleShape {
    float length = 3.6f;
    float width = 1.7f;
    float clearance = 0.32f;  ///< From the ground to the underside.
    float bodyHeight = 0.62f; ///< Of the lower body, up to the windows.
    float cabinFront = 0.6f;  ///< Where the windscreen meets the bonnet, along +Z.
    float cabinBack = -1.2f;
    float cabinHeight = 0.58f;
    float wheelRadius = 0.34f;
    std::vector<float> axles{1.15f, -1.15f}; ///< Along +Z.
    Color paint;
    Color trim;
    float cargoFront = 0.0f; ///< A cargo box from here backwards, when `cargoHeight` is above 0.
    float cargoHeight = 0.0f;
    bool isFlatbed = false;  ///< An open load bed behind the cabin, with a low rim.
    bool hasWindowRows = false; ///< Buses and trams: a row of windows down each side.
    bool hasPantograph = false;
};

/// Dents well: cut finely.
MeshPtr RoadVehicleBody(const RoadVehicleShape& shape);

/// A tyre on a hub, its axle along X.
MeshPtr WheelMesh(float radius, float width, const Color& hub);

/// A bicycle's wheel: a thin tyre on spokes, its axle along X.
MeshPtr SpokedWheelMesh(float radius, float width, const Color& hub);

/// The glowing fan faces that a flying car's tyre shows once it lies flat, on both sides of a wheel of that size.
MeshPtr LiftFan(float radius, float width);

/// A glowing panel under a flying car, one metre square and a few centimetres thick, to be scaled to its hull.
MeshPtr Underglow();

/// The deer as it rides: standing in the vehicle with its head through the roof.
MeshPtr DriverDeer();

/// Two-wheelers, their wheels apart. Ground at y = 0, +Z forward.
MeshPtr BicycleFrame();
MeshPtr ScooterBody();
MeshPtr SpecialBikeBody();
MeshPtr BalancerBody(); ///< The self-balancing one: a deck between two wheels and a handlebar.

/// Planes that taxi on their wheels, and the propeller that turns.
MeshPtr JetBody();
MeshPtr PropellerPlaneBody();
MeshPtr Propeller();

} // namespace vorrel
