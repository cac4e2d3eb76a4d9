#include "content/scenes/boss_deer_scene.h"

#include "content/city/build_city.h"
#include "content/city/city_places.h"
#include "content/city/future_look.h"
#include "content/cutscenes/boss_deer_cutscenes.h"
#include "content/enemies/city_enemies.h"
#include "content/enemies/enemy_templates.h"
#include "content/models/palette.h"
#include "content/scenes/city_rules.h"
#include "content/sky/sky_templates.h"
#include "engine/render/environment.h"
#include "engine/scene/find.h"
#include "game/world/sky_manager.h"
#include "game/world/thrill_manager.h"
#include "game/world/time_manager.h"

namespace vorrel {
namespace {

constexpr int midnight = 0;
constexpr float startFromMiddle = 20.0f; ///< Towards the gate.

/// The future's sky, deep in the night, with a haze of magenta over the arena.
void AddStageSky(Scene& scene)
{
    SceneObject& object = scene.Add("Sky");
    auto& environment = object.Add<Environment>();
    environment.fogStart = 40.0f;
    environment.fogEnd = 320.0f;
    environment.lamplight = Lerp(palette::magenta, palette::white, 0.3f);
    auto& sky = object.Add<SkyManager>();
    sky.skyboxCycleManagerObj = SkyCycleManagerTemplate();
    sky.skyboxDayNightCycle = FutureDayNightCycleTemplate();
}

/// The meter stays at the first level here: the stage has no waves, and its own music throughout.
void KeepTheFirstLevel()
{
    if (ThrillManager* meter = FindFirst<ThrillManager>())
        meter->maxLevel = DisasterLevel::E;
    if (TimeManager* clock = FindFirst<TimeManager>())
        clock->initialHour = midnight;
}

void BuildBossDeerScene(Scene& scene)
{
    const CityRules rules = AddCityRules(scene, EraType::BossDeer);
    KeepTheFirstLevel();
    AddStageSky(scene);
    city::GiveFutureLook(city::BuildCity(scene));
    AddCityPolice(scene, rules.hud);

    const city::Place& middle = city::place::arenaDog;
    const city::Place start = middle.Offset({0, 0, startFromMiddle}, city::south);
    rules.zones.ZoneInfos[ZoneType::Other].SpawnTransform->SetPosition(start.position);
    rules.zones.ZoneInfos[ZoneType::Other].SpawnTransform->SetRotation(start.Rotation());

    SceneObject& boss = Instantiate(EnemyTemplate(EnemyType::Deer_Future), {middle.position, middle.Rotation()});
    AddBossDeerCutscenes(scene, rules.cutscenes, boss);
}

} // namespace

SceneDefinition CityFutureBossDeerScene()
{
    return {.build = BuildBossDeerScene, .preparations = city::CityPreparations()};
}

} // namespace vorrel
