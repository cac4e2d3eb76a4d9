#include "content/scenes/city_scene.h"

#include "content/city/build_city.h"
#include "content/scenes/scene_managers.h"
#include "content/screens/hud/hud.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/scene/scene.h"
#include "game/player/combat/effect_manager.h"
#include "game/world/era_manager.h"
#include "game/world/time_manager.h"

namespace vorrel {
namespace {

void BuildCityScene(Scene& scene)
{
    AddSceneManagers(scene);
    scene.Add("EraManager").Add<EraManager>();
    scene.Add("EffectManager").Add<EffectManager>();
    scene.Add("Environment").Add<Environment>();
    city::BuildCity(scene);

    const Hud hud = AddHud(scene);
    scene.Add("TimeManager").Add<TimeManager>().timeDisplay = hud.clock;

    scene.Add("Camera", {0.0f, 2.5f, -6.0f}, Euler(8.0f, 0.0f, 0.0f)).Add<Camera>();
}

} // namespace

SceneDefinition CityScene()
{
    return {.build = BuildCityScene, .preparations = city::CityPreparations()};
}

} // namespace vorrel
