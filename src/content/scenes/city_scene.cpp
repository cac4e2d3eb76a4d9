/*
 * Assembles the present-day city in one long build function, from the shared rules through
 * cut-scenes and sky to the streets and everything that lives in them. The CityRules result links
 * the steps: its cut-scene manager, zones and HUD go to the functions that extend them. AddCitySky
 * stands outside the unnamed namespace so that other scenes can call it too.
 */
#include "content/scenes/city_scene.h"

#include "content/city/build_city.h"
#include "content/city/city_skies.h"
#include "content/city/night_lights.h"
#include "content/city/park_gimmicks.h"
#include "content/city/park_giraffes.h"
#include "content/city/park_physics_toys.h"
#include "content/city/park_toys.h"
#include "content/city/street_variety.h"
#include "content/city/time_portal_site.h"
#include "content/city/works_capstan.h"
#include "content/city/works_hamster_wheels.h"
#include "content/city/works_machines.h"
#include "content/cutscenes/bread_cutscene.h"
#include "content/cutscenes/gun_cutscene.h"
#include "content/cutscenes/police_cutscenes.h"
#include "content/enemies/boss_dog/dog_arena.h"
#include "content/enemies/city_enemies.h"
#include "content/enemies/station_police.h"
#include "content/equipment/city_treasure.h"
#include "content/minigames/school_games.h"
#include "content/residents/day_schedule.h"
#include "content/residents/fire_accidents.h"
#include "content/residents/pedestrians.h"
#include "content/residents/town_life.h"
#include "content/robot/story_mechanisms.h"
#include "content/scenes/city_details.h"
#include "content/scenes/city_rules.h"
#include "content/screens/ad_popups.h"
#include "content/sky/sky_templates.h"
#include "content/vehicles/city_vehicles.h"
#include "content/vehicles/mounts.h"
#include "content/vehicles/traffic.h"
#include "engine/render/environment.h"
#include "game/framework/quenby_rec.h"
#include "game/world/sky_manager.h"

namespace vorrel {

// The Environment keeps its default fog and lamplight here, where AddFutureSky sets its own.
void AddCitySky(Scene& scene)
{
    SceneObject& object = scene.Add("Sky");
    object.Add<Environment>();
    auto& sky = object.Add<SkyManager>();
    sky.skyboxCycleManagerObj = SkyCycleManagerTemplate();
    sky.skyboxDayNightCycle = DayNightCycleTemplate();
}

namespace {

void BuildCityScene(Scene& scene)
{
    const CityRules rules = AddCityRules(scene, EraType::Normal);
    scene.Add("QuenbyRec").Add<QuenbyRec>();
    AddAdPopups(scene);
    // These three register with the one cut-scene manager that AddCityRules made, so they cannot
    // come before it.
    AddPoliceCutscenes(scene, rules.cutscenes);
    AddBreadCutscene(scene, rules.cutscenes);
    AddGunCutscene(scene, rules.cutscenes);
    AddCitySky(scene);
    // The root is kept because AddFireAccidents needs it further down.
    SceneObject& city = city::BuildCity(scene);
    AddStoryMechanisms(scene, rules);
    AddDogArena(scene, rules);
    city::AddTimePortal(scene, *EraManager::Instance(), rules.zones);
    AddCityPolice(scene, rules.hud);
    AddStationPolice(scene);
    AddTownspeople(scene);
    AddTownLife(scene);
    AddPedestrians(scene);
    AddFireAccidents(scene, city);
    AddDaySchedule(scene);
    AddParkedVehicles(scene);
    AddMounts(scene);
    // The era here has to agree with the one given to AddCityRules above, as each is passed
    // separately.
    AddTraffic(scene, EraType::Normal);
    PlaceCityEquipment(scene);
    // Has to follow AddTownspeople: it goes through the people present at this moment, and anyone
    // added under that root later would get no distance checker.
    AddCityDetails(scene);
    AddSchoolGames(scene);
    city::AddParkToys(scene);
    city::AddParkPhysicsToys(scene);
    city::AddWorksCapstan(scene);
    city::AddNightLights(scene);
    city::AddParkGiraffes(scene);
    city::AddParkGimmicks(scene);
    city::AddWorksHamsterWheels(scene);
    city::AddWorksMachines(scene);
    city::AddCitySkies(scene);
    city::AddStreetVariety(scene);
}

} // namespace

SceneDefinition CityScene()
{
    // Only the builder's address is stored here, so the city is not built until the definition is
    // used, whereas CityPreparations is called at once.
    return {.build = BuildCityScene, .preparations = city::CityPreparations()};
}

} // namespace vorrel
