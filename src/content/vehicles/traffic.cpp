#include "content/vehicles/traffic.h"

#include "content/city/city_plan.h"
#include "content/templates/destructible.h"
#include "content/vehicles/flight_dress.h"
#include "content/vehicles/vehicle_kinds.h"
#include "content/vehicles/vehicle_templates.h"
#include "engine/scene/scene.h"
#include "game/vehicles/swapping/vehicle_changer.h"
#include "game/vehicles/traffic/car_path.h"
#include "game/world/era_manager.h"

namespace vorrel {
namespace {

using enum CityVehicleType;

constexpr float cruisingSpeed = 14.0f; ///< m/s on the straight.
constexpr float corneringSpeed = 9.0f;
constexpr float cornerReach = 6.0f; ///< Metres before and after a corner where the curve starts and ends.
constexpr float carDurability = 4.0f;
constexpr float flyingHeights[] = {14.0f, 22.0f, 30.0f}; ///< Above the roofs of the present, under those of the future.
constexpr float laneOffset = 2.5f;

/// A block that cars go round, between the centre lines of four streets, with the lanes on the outside when they go
/// anticlockwise (seen from above) and inside when they go clockwise, as traffic keeps to the right.
struct Round {
    city::Area streets;
    bool isClockwise;
    float northLaneOffset = laneOffset; ///< The high street's lanes lie farther out.
    std::vector<CityVehicleType> cars;
};

const Round rounds[] = {
    {{{28, -80}, {80, -28}}, false, laneOffset, {Car_Small, Car_Van}},
    {{{-80, -80}, {-28, -28}}, true, laneOffset, {Car_Large, Car_Truck}},
    {{{-28, -28}, {28, 28}}, false, city::highStreet.laneOffset, {Car_Small, Car_Large, Car_Van}},
    {{{80, -80}, {132, 28}}, true, city::highStreet.laneOffset, {Car_CargoTruck, Car_Small}},
};

/// The corners of the lanes, in driving order from the south-west.
std::vector<Vec2> Corners(const Round& round)
{
    const float outward = round.isClockwise ? -1.0f : 1.0f;
    const float south = round.streets.min.y - outward * laneOffset;
    const float north = round.streets.max.y + outward * round.northLaneOffset;
    const float west = round.streets.min.x - outward * laneOffset;
    const float east = round.streets.max.x + outward * laneOffset;
    std::vector<Vec2> corners{{west, south}, {east, south}, {east, north}, {west, north}};
    if (round.isClockwise)
        std::ranges::reverse(corners);
    return corners;
}

/// Corners curve; the middle of each side is a crossing, where every other car slows to a stop.
void LayNodes(CarPath& path, const std::vector<Vec2>& corners, size_t first, float height, bool stops)
{
    for (size_t step = 0; step < corners.size(); ++step) {
        const Vec2& corner = corners[(first + step) % corners.size()];
        const Vec2& next = corners[(first + step + 1) % corners.size()];
        NodeScript& turn = path.AddNode(city::AtHeight(corner, height));
        turn.CurvePoint = true;
        turn.EntryDistance = turn.ExitDistance = cornerReach;
        turn.Speed = corneringSpeed;
        NodeScript& crossing = path.AddNode(city::AtHeight((corner + next) * 0.5f, height));
        crossing.Speed = cruisingSpeed;
        crossing.StopPoint = crossing.SmoothStopping = stops && step % 2 == 1;
        path.AddNode(city::AtHeight(Lerp(corner, next, 0.85f), height)).Speed = cruisingSpeed;
    }
    path.ClosePath();
}

void AddCar(SceneObject& parent, CityVehicleType type, const Round& round, size_t first, EraType era, int number)
{
    const bool flies = era == EraType::Future;
    const float height = flies ? flyingHeights[number % std::size(flyingHeights)] : 0.0f;
    SceneObject& car = Instantiate(Resources().FindTemplate(ParkedTemplatePath(type)), {.parent = &parent});
    car.name = "Traffic " + car.name;
    car.Get<VehicleChanger>()->isFlyingCar = true;
    if (flies) {
        SceneObject* wheels = car.FindChild("Wheels");
        DressForFlight(car, *KindOf(type), wheels ? wheels->Children() : std::vector<SceneObject*>{});
    }

    auto& path = car.Add<CarPath>();
    path.NodeParent = parent.AddChild(car.name + " Nodes");
    LayNodes(path, Corners(round), first, height, !flies && number % 2 == 0);
    const NodeScript& start = *path.Nodes.front();
    car.SetPose(start.CurveStartPoint, LookRotation(start.Object().Position() - start.CurveStartPoint));
    MakeDestructible(car, {.durability = carDurability});
}

} // namespace

void AddTraffic(Scene& scene, EraType era)
{
    // The future's sky is busier than the present's streets: a second flight laps each round half a lap behind.
    const size_t flights = era == EraType::Future ? 2 : 1;
    constexpr size_t halfALap = 2; ///< Corners.
    SceneObject& traffic = scene.Add("Traffic");
    int number = 0;
    for (size_t flight = 0; flight < flights; ++flight) {
        for (const Round& round : rounds) {
            for (size_t car = 0; car < round.cars.size(); ++car) {
                const size_t first = (car * 4 / round.cars.size() + flight * halfALap) % 4;
                AddCar(traffic, round.cars[car], round, first, era, number++);
            }
        }
    }
}

} // namespace vorrel
