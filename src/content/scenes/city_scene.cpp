#include "content/scenes/city_scene.h"

#include "content/city/build_city.h"
#include "content/cutscenes/gun_cutscene.h"
#include "content/cutscenes/police_cutscenes.h"
#include "content/enemies/city_enemies.h"
#include "content/equipment/city_treasure.h"
#include "content/scenes/city_rules.h"
#include "content/sky/sky_templates.h"
#include "engine/render/environment.h"
#include "game/world/sky_manager.h"

namespace vorrel {
namespace {

void AddSky(Scene& scene)
{
    SceneObject& object = scene.Add("Sky");
    object.Add<Environment>();
    auto& sky = object.Add<SkyManager>();
    sky.skyboxCycleManagerObj = SkyCycleManagerTemplate();
    sky.skyboxDayNightCycle = DayNightCycleTemplate();
}

void BuildCityScene(Scene& scene)
{
    const CityRules rules = AddCityRules(scene, EraType::Normal);
    AddPoliceCutscenes(scene, rules.cutscenes);
    AddGunCutscene(scene, rules.cutscenes);
    AddSky(scene);
    city::BuildCity(scene);
    AddCityPolice(scene, rules.hud);
    AddTownspeople(scene);
    PlaceCityEquipment(scene);
}

} // namespace

SceneDefinition CityScene()
{
    return {.build = BuildCityScene, .preparations = city::CityPreparations()};
}

} // namespace vorrel
