/*
 * Gathers vehicle types and places in one list, then makes a copy of each type's parked template
 * at its place, all under a single "Parked Vehicles" object. The vehicle manager and the special
 * bike's cutscene go into the scene first. Templates are found by path, so they have to be
 * registered before this runs.
 */
#include "content/vehicles/city_vehicles.h"

#include "content/city/city_places.h"
#include "content/vehicles/special_bike_cutscene.h"
#include "content/vehicles/vehicle_templates.h"
#include "engine/scene/scene.h"

namespace vorrel {
namespace {

using enum CityVehicleType;

struct Parking {
    CityVehicleType type;
    city::Place place;
};

/// In bay order; the last bays stay free for traffic that stops.
constexpr CityVehicleType bayVehicles[] = {Car_Small, Car_Large, Car_Van,   Bike_Bike, Bike_Scooter,
                                           Other,     Car_Truck, Car_CargoTruck, Car_Small, Car_Van};

} // namespace

void AddParkedVehicles(Scene& scene)
{
    AddVehicleManager(scene);
    AddSpecialBikeCutscene(scene);
    SceneObject& parked = scene.Add("Parked Vehicles");
    std::vector<Parking> parkings;
    // Row n of the table goes to bay n, so parkingBays needs at least as many entries as
    // bayVehicles has, ten here; a longer table needs more bays too.
    for (size_t bay = 0; bay < std::size(bayVehicles); ++bay)
        parkings.push_back({bayVehicles[bay], city::place::parkingBays[bay]});
    parkings.push_back({Car_Bus, city::place::tram.Offset({0, 0, -14})});
    parkings.push_back({Tram, city::place::tram});
    parkings.push_back({AKIRA, city::place::specialBike});
    parkings.push_back({Plane_Propellor, city::place::airstrip.Offset({-4, 0, 8})});
    parkings.push_back({Plane_Ground_Jet, city::place::airstrip.Offset({4, 0, 8})});
    const Vec2 pasture = city::place::cowPasture.Centre();
    parkings.push_back({Cow_Milk, city::OnBlock(pasture.x - 4, pasture.y, city::east)});
    parkings.push_back({Cow_VR, city::OnBlock(pasture.x + 4, pasture.y + 2, city::south)});
    for (const auto& [type, place] : parkings) {
        const Template source = Resources().FindTemplate(ParkedTemplatePath(type));
        Instantiate(source, {place.position, place.Rotation(), &parked});
    }
}

} // namespace vorrel
