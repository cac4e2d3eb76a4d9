/*
 * Lays down how the city vehicles look, weigh and drive, as one constant table. Three helpers
 * derive wheels, hull and rider's place from a few measurements, and MakeKinds corrects the
 * exceptions right after the call concerned. The table is built on the first call of VehicleKinds
 * and stays unchanged, so that KindOf can hand out pointers into it. BodyOf calls a kind's stored
 * mesh function on demand and keeps the result by type.
 */
#include "content/vehicles/vehicle_kinds.h"

#include "content/models/palette.h"
#include "content/vehicles/vehicle_models.h"

#include <map>

namespace vorrel {
namespace {

/// Springs per kilogram for two small wheels: their short travel must bear the whole weight, with room to spare for
/// kerbs, or the hull drags along the street.
constexpr float twoSmallWheels = 80.0f;

VehicleKind Road(CityVehicleType type, const RoadVehicleShape& shape, const Handling& handling,
                 VAttackType attack = VAttackType::Car_Tackle)
{
    VehicleKind kind{.type = type, .attack = attack};
    // The shape is captured by value: BodyOf calls this long after the temporary that MakeKinds
    // passed in is gone.
    kind.body = [shape] { return RoadVehicleBody(shape); };
    // Half the wheel's 0.24 m width comes off, which sets its outer face flush with the side: a
    // 1.66 m wide car has wheels centred at 0.71 m, reaching from 0.59 to 0.83.
    const float track = shape.width / 2.0f - 0.12f;
    // The first axle listed is the one that steers, so a shape has to name its front axle first.
    // The tram's four axles give eight wheels, of which two steer.
    for (size_t axle = 0; axle < shape.axles.size(); ++axle) {
        for (float side : {-1.0f, 1.0f})
            kind.wheels.push_back({{side * track, shape.wheelRadius, shape.axles[axle]}, shape.wheelRadius, 0.24f, axle == 0});
    }
    kind.hub = shape.trim;
    const float roof = shape.clearance + shape.bodyHeight + shape.cabinHeight;
    // The hull starts 5 cm above the underside and ends at the cabin roof. With the default
    // heights the roof is at 0.32 + 0.62 + 0.58 = 1.52 m, so the box runs from 0.37 to 1.52 m,
    // centred at 0.945.
    kind.hull = Bounds::Around({0, (shape.clearance + 0.05f + roof) / 2.0f, 0},
                               {shape.width, roof - shape.clearance - 0.05f, shape.length});
    kind.driverScale = 0.8f;
    // The deer rides standing on top, where the camera behind it sees all of it: on a cargo box, or on the roof, near
    // the back of a long one.
    const float deck = shape.clearance + shape.bodyHeight;
    // The cargo truck puts the deer at 0.45 + 0.8 + 1.8 = 3.05 m, halfway between the box's front
    // at 1.5 and the tail at -3.5, so at z = -1. The bus takes the second case, at z = -4.5 + 1.5
    // = -3, and a car the middle of its cabin.
    if (shape.cargoHeight > 0.0f)
        kind.seat = {0, deck + shape.cargoHeight, (shape.cargoFront - shape.length / 2.0f) / 2.0f};
    else if (shape.hasWindowRows)
        kind.seat = {0, roof, -shape.length / 2.0f + 1.5f};
    else
        kind.seat = {0, roof, (shape.cabinFront + shape.cabinBack) / 2.0f};
    kind.handling = handling;
    kind.flies = true;
    return kind;
}

// The wheels stand one behind the other with their centres a radius above the ground, so that they
// touch y = 0, and only the front one steers. The flight flag stays off.
VehicleKind TwoWheeler(CityVehicleType type, std::function<MeshPtr()> body, float wheelRadius, float wheelBase,
                       const Color& hub, const Handling& handling)
{
    VehicleKind kind{.type = type, .rideType = VehicleType::Other, .attack = VAttackType::Human_Tackle};
    kind.body = std::move(body);
    kind.wheels = {{{0, wheelRadius, wheelBase / 2.0f}, wheelRadius, 0.1f, true},
                   {{0, wheelRadius, -wheelBase / 2.0f}, wheelRadius, 0.1f, false}};
    kind.hub = hub;
    kind.hull = Bounds::Around({0, wheelRadius + 0.45f, 0}, {0.5f, 0.7f, wheelBase + wheelRadius});
    kind.seat = {0, 0.05f, -0.1f};
    kind.driverScale = 0.75f;
    kind.handling = handling;
    return kind;
}

// Leaves the seat unset, so MakeKinds has to fill it in for each plane. The `nose` wheel comes
// first in the list and is the one that steers; the main pair keeps the default of not steering.
VehicleKind Plane(CityVehicleType type, std::function<MeshPtr()> body, const Vec3& nose, float mainX, float mainZ,
                  const Handling& handling)
{
    VehicleKind kind{.type = type, .attack = VAttackType::Truck_Tackle};
    kind.body = std::move(body);
    kind.wheels = {{nose, 0.25f, 0.14f, true}, {{-mainX, 0.3f, mainZ}, 0.3f, 0.18f}, {{mainX, 0.3f, mainZ}, 0.3f, 0.18f}};
    kind.hub = palette::steel;
    kind.hull = Bounds::Around({0, 1.15f, 0}, {1.3f, 0.9f, 6.2f});
    kind.driverScale = 0.7f;
    kind.handling = handling;
    return kind;
}

std::vector<VehicleKind> MakeKinds()
{
    using enum CityVehicleType;
    std::vector<VehicleKind> kinds;

    // The wheel base of 0 is only a filler: wheels, hull and seat are all replaced below, as this
    // one's wheels stand side by side instead of in line.
    VehicleKind balancer = TwoWheeler(Other, BalancerBody, 0.22f, 0.0f, palette::orange,
                                      {.mass = 90, .acceleration = 4, .topSpeed = 6, .maxSteer = 40, .balance = 60,
                                       .stiffness = twoSmallWheels});
    // Neither wheel steers or is shown: the ride still gets their springs, while AddBalancerShow
    // draws them.
    balancer.wheels = {{{-0.34f, 0.22f, 0}, 0.22f, 0.1f, false, false}, {{0.34f, 0.22f, 0}, 0.22f, 0.1f, false, false}};
    balancer.hull = Bounds::Around({0, 0.6f, 0}, {0.6f, 0.8f, 0.34f});
    balancer.seat = {0, 0.22f, -0.05f};
    kinds.push_back(std::move(balancer));
    kinds.push_back(TwoWheeler(Bike_Bike, BicycleFrame, 0.34f, 1.07f, palette::steel,
                               {.mass = 110, .acceleration = 6, .topSpeed = 12, .maxSteer = 30, .balance = 80}));
    kinds.push_back(TwoWheeler(Bike_Scooter, ScooterBody, 0.24f, 1.05f, palette::pink,
                               {.mass = 140, .acceleration = 8, .topSpeed = 16, .maxSteer = 20, .balance = 80,
                                .stiffness = twoSmallWheels}));

    kinds.push_back(Road(Car_Bus,
                         {.length = 9.0f, .width = 2.4f, .clearance = 0.4f, .bodyHeight = 0.9f, .cabinHeight = 1.2f,
                          .wheelRadius = 0.48f, .axles = {3.0f, -2.8f}, .paint = palette::yellow, .trim = palette::ink,
                          .hasWindowRows = true},
                         {.mass = 6000, .acceleration = 4.5f, .topSpeed = 16, .maxSteer = 30, .jumpForce = 4},
                         VAttackType::Truck_Tackle));
    kinds.push_back(Road(Car_CargoTruck,
                         {.length = 7.0f, .width = 2.3f, .clearance = 0.45f, .bodyHeight = 0.8f, .cabinFront = 3.2f,
                          .cabinBack = 1.8f, .cabinHeight = 0.9f, .wheelRadius = 0.5f, .axles = {2.5f, -1.2f, -2.4f},
                          .paint = palette::blue, .trim = palette::orange, .cargoFront = 1.5f, .cargoHeight = 1.8f},
                         {.mass = 4500, .acceleration = 5, .topSpeed = 18, .maxSteer = 28, .jumpForce = 4},
                         VAttackType::Truck_Tackle));
    kinds.push_back(Road(Car_Large,
                         {.length = 4.6f, .width = 1.9f, .clearance = 0.36f, .bodyHeight = 0.66f, .cabinFront = 0.9f,
                          .cabinBack = -1.6f, .cabinHeight = 0.6f, .wheelRadius = 0.38f, .axles = {1.5f, -1.45f},
                          .paint = palette::slate, .trim = palette::white},
                         {.mass = 1500, .acceleration = 9, .topSpeed = 28, .maxSteer = 30}));
    kinds.push_back(Road(Car_Small,
                         {.length = 3.4f, .width = 1.66f, .paint = palette::red, .trim = palette::white},
                         {.mass = 900, .acceleration = 10, .topSpeed = 24, .maxSteer = 34}));
    kinds.push_back(Road(Car_Truck,
                         {.length = 5.2f, .width = 2.0f, .clearance = 0.45f, .bodyHeight = 0.7f, .cabinFront = 1.7f,
                          .cabinBack = 0.2f, .cabinHeight = 0.75f, .wheelRadius = 0.44f, .axles = {1.7f, -1.6f},
                          .paint = palette::teal, .trim = palette::cream, .cargoFront = 0.1f, .isFlatbed = true},
                         {.mass = 2500, .acceleration = 7, .topSpeed = 22, .maxSteer = 30, .jumpForce = 5},
                         VAttackType::Truck_Tackle));
    kinds.push_back(Road(Car_Van,
                         {.length = 4.8f, .width = 1.95f, .clearance = 0.38f, .bodyHeight = 0.8f, .cabinFront = 1.6f,
                          .cabinBack = -2.3f, .cabinHeight = 0.95f, .wheelRadius = 0.38f, .axles = {1.6f, -1.55f},
                          .paint = palette::white, .trim = palette::orange},
                         {.mass = 2000, .acceleration = 7.5f, .topSpeed = 22, .maxSteer = 30}));
    kinds.push_back(Plane(Plane_Ground_Jet, JetBody, {0, 0.25f, 2.4f}, 1.2f, -0.4f,
                          {.mass = 3000, .acceleration = 12, .topSpeed = 45, .maxSteer = 18, .jumpForce = 8}));
    kinds.back().seat = {0, 1.72f, 0.2f}; // On its back, behind the canopy.
    VehicleKind propeller = Plane(Plane_Propellor, PropellerPlaneBody, {0.0f, 0.25f, -2.3f}, 0.9f, 1.2f,
                                  {.mass = 1200, .acceleration = 9, .topSpeed = 32, .maxSteer = 20, .jumpForce = 8});
    propeller.wheels[0].steers = false;
    propeller.wheels[1].steers = propeller.wheels[2].steers = true; // A tail-dragger steers with its main wheels.
    propeller.propeller = Vec3{0, 1.1f, 2.35f};
    propeller.seat = {0, 1.7f, -0.5f};
    kinds.push_back(std::move(propeller));
    kinds.push_back(Road(Tram,
                         {.length = 11.0f, .width = 2.4f, .clearance = 0.35f, .bodyHeight = 0.9f, .cabinHeight = 1.3f,
                          .wheelRadius = 0.36f, .axles = {3.8f, 2.8f, -2.8f, -3.8f}, .paint = palette::teal,
                          .trim = palette::cream, .hasWindowRows = true, .hasPantograph = true},
                         {.mass = 9000, .acceleration = 4, .topSpeed = 15, .maxSteer = 18, .jumpForce = 3},
                         VAttackType::Truck_Tackle));
    kinds.back().rideType = VehicleType::Train;
    // Road() switches flight on for all that it builds, so the tram has to take it back while it
    // is still the last entry.
    kinds.back().flies = false;
    kinds.push_back(
        TwoWheeler(AKIRA, SpecialBikeBody, 0.36f, 1.5f, palette::steel,
                   {.mass = 260, .acceleration = 13, .topSpeed = 34, .maxSteer = 26, .jumpForce = 7, .balance = 90}));
    return kinds;
}

} // namespace

std::span<const VehicleKind> VehicleKinds()
{
    // Built once and never resized, as the templates keep references to its elements.
    static const std::vector<VehicleKind> kinds = MakeKinds();
    return kinds;
}

// Null for a type without an entry, such as the cows, which have builders of their own.
const VehicleKind* KindOf(CityVehicleType type)
{
    for (const VehicleKind& kind : VehicleKinds()) {
        if (kind.type == type)
            return &kind;
    }
    return nullptr;
}

MeshPtr BodyOf(const VehicleKind& kind)
{
    static std::map<CityVehicleType, MeshPtr> bodies;
    // A first lookup inserts an empty pointer, which the test below fills in through the
    // reference. The key is the type alone, so parked and ridden copies share one mesh.
    MeshPtr& body = bodies[kind.type];
    if (!body)
        body = kind.body();
    return body;
}

} // namespace vorrel
