/*
 * Builds the future era's city, and makes its sky in a separate function whose haze and lamp
 * colour the caller chooses. The rules come first, because their HUD, zones and cut-scene manager
 * are handed to later steps. The city is built and restyled next, and the portal, police and
 * vehicles follow.
 */
#include "content/scenes/city_future_scene.h"

#include "content/city/boss_deer_way.h"
#include "content/city/build_city.h"
#include "content/city/future_look.h"
#include "content/city/time_portal_site.h"
#include "content/cutscenes/police_cutscenes.h"
#include "content/enemies/city_enemies.h"
#include "content/models/palette.h"
#include "content/scenes/city_rules.h"
#include "content/scenes/city_scene.h"
#include "content/sky/sky_templates.h"
#include "content/vehicles/city_vehicles.h"
#include "content/vehicles/mounts.h"
#include "content/vehicles/traffic.h"
#include "engine/render/environment.h"
#include "engine/scene/find.h"
#include "game/world/sky_manager.h"
#include "game/world/time_manager.h"

namespace vorrel {
namespace {

constexpr int futureHour = 21; ///< Its lights shine against a dark sky.

void BuildCityFutureScene(Scene& scene)
{
    const CityRules rules = AddCityRules(scene, EraType::Future);
    AddPoliceCutscenes(scene, rules.cutscenes);
    // Indigo haze closes in sooner than the present's, and the lamps shine cyan.
    AddFutureSky(scene, 60.0f, 480.0f, Lerp(palette::cyan, palette::white, 0.35f));
    if (TimeManager* clock = FindFirst<TimeManager>()) // Not registered until the scene has been built.
        clock->initialHour = futureHour;
    // The look is applied to the root that BuildCity returns, before the portal, police and
    // vehicles are added.
    city::GiveFutureLook(city::BuildCity(scene));
    // Relies on the EraManager that AddCityRules has added.
    city::AddTimePortal(scene, *EraManager::Instance(), rules.zones);
    city::AddBossDeerWay(scene, *EraManager::Instance());
    AddCityPolice(scene, rules.hud);
    AddParkedVehicles(scene);
    AddMounts(scene);
    AddTraffic(scene, EraType::Future);
}

} // namespace

// Uses the same cycle manager template as AddCitySky; the day and night cycle, the fog and the
// lamplight are what set this sky apart.
void AddFutureSky(Scene& scene, float fogStart, float fogEnd, const Color& lamplight)
{
    SceneObject& object = scene.Add("Sky");
    auto& environment = object.Add<Environment>();
    environment.fogStart = fogStart;
    environment.fogEnd = fogEnd;
    environment.lamplight = lamplight;
    auto& sky = object.Add<SkyManager>();
    sky.skyboxCycleManagerObj = SkyCycleManagerTemplate();
    sky.skyboxDayNightCycle = FutureDayNightCycleTemplate();
}

SceneDefinition CityFutureScene()
{
    return {.build = BuildCityFutureScene, .preparations = city::CityPreparations()};
}

} // namespace vorrel
