#include "content/scenes/city_scene.h"

#include "content/city/build_city.h"
#include "content/city/city_places.h"
#include "content/player/fall_out_volume.h"
#include "content/player/player.h"
#include "content/scenes/scene_managers.h"
#include "content/screens/hud/hud.h"
#include "engine/render/environment.h"
#include "engine/scene/scene.h"
#include "game/player/combat/effect_manager.h"
#include "game/world/era_manager.h"
#include "game/world/thrill_manager.h"
#include "game/world/time_manager.h"

namespace vorrel {
namespace {

constexpr float fallOutDepth = 1.5f; ///< Metres under the sea: the deer is gone before the camera gets wet.

void BuildCityScene(Scene& scene)
{
    AddSceneManagers(scene);
    scene.Add("EraManager").Add<EraManager>();
    scene.Add("EffectManager").Add<EffectManager>();
    scene.Add("Environment").Add<Environment>();
    city::BuildCity(scene);

    const Hud hud = AddHud(scene);
    hud.Show(scene.Add("ThrillManager").Add<ThrillManager>());
    scene.Add("TimeManager").Add<TimeManager>().timeDisplay = hud.clock;

    Instantiate(PlayerTemplate(), {city::place::start.position, city::place::start.Rotation()});
    BuildFallOutVolume(scene.Add("Fall-out", axis::up * (city::seaLevel - fallOutDepth)));
}

} // namespace

SceneDefinition CityScene()
{
    return {.build = BuildCityScene, .preparations = city::CityPreparations()};
}

} // namespace vorrel
