/*
 * Adds what the city scenes share and returns the parts that a caller goes on to fill in: the HUD,
 * the zones and the cut-scene manager. The era is stored in the EraManager and also decides
 * whether the HUD gets a beam charge ring. CityRules refers to components that live in the scene,
 * so it must not be kept longer than they are.
 */
#include "content/scenes/city_rules.h"

#include "content/city/city_places.h"
#include "content/minigames/booth_zones.h"
#include "content/player/fall_out_volume.h"
#include "content/player/player.h"
#include "content/scenes/scene_managers.h"
#include "content/screens/style.h"
#include "content/templates/zone.h"
#include "game/player/combat/effect_manager.h"
#include "game/player/health/throw_bound.h"
#include "game/world/thrill_manager.h"
#include "game/world/time_manager.h"
#include "game/world/zones/zone_manager.h"

namespace vorrel {
namespace {

constexpr float fallOutDepth = 1.5f;  ///< Metres under the sea: the deer is gone before the camera gets wet.
constexpr float landingInside = 6.0f; ///< Metres inside the sea wall: the farthest that a thrown deer comes down.

CityTimelineManager& AddCutsceneManager(Scene& scene)
{
    SceneObject& cover = ui::MakeCanvas(scene.Add("Black Cover"), ui::Depth::Fade);
    ui::AddImage(cover, "Black", ui::Filling(), nullptr, Color::Black());
    // Starts inactive, or the black image would fill the screen from the first frame.
    cover.SetActive(false);

    auto& cutscenes = scene.Add("CityTimelineManager").Add<CityTimelineManager>();
    cutscenes.LoadBlack = cover;
    return cutscenes;
}

Zones& AddZoneManager(Scene& scene)
{
    SceneObject& manager = scene.Add("ZoneManager");
    manager.Add<ZoneManager>();
    auto& zones = manager.Add<Zones>();
    // This spawn point is the city's standard start even when the caller passes another
    // playerStart, which moves only the player.
    zones.ZoneInfos[ZoneType::Other].SpawnTransform = manager.AddChild("Start Point", city::place::start.position);
    MakeZone(manager.AddChild("Enemy Editor Zone", city::place::enemyEditor.position), ZoneType::EnemyEditor, 2.0f);
    MakeZone(manager.AddChild("Bread Zone", city::place::bread.position), ZoneType::Bread, 1.5f);
    AddBoothZones(manager, zones);
    return zones;
}

} // namespace

CityRules AddCityRules(Scene& scene, EraType era, const city::Place& playerStart)
{
    AddSceneManagers(scene);
    scene.Add("EraManager").Add<EraManager>()._CurrentEra = era;
    scene.Add("EffectManager").Add<EffectManager>();

    // Made before the managers below, since the TimeManager takes its clock and the ThrillManager
    // is shown on it.
    const Hud hud = AddHud(scene);
    if (era == EraType::Space)
        AddBeamChargeRing(hud);
    scene.Add("TimeManager").Add<TimeManager>().timeDisplay = hud.clock;
    Instantiate(PlayerTemplate(), {playerStart.position, playerStart.Rotation()});
    BuildFallOutVolume(scene.Add("Fall-out", axis::up * (city::seaLevel - fallOutDepth)));
    scene.Add("Throw Bound").Add<ThrowBound>().halfWidth = city::islandHalfWidth - landingInside;

    // Braced initialisers run from left to right, so the zones are added before the cut-scene
    // manager.
    const CityRules rules{hud, AddZoneManager(scene), AddCutsceneManager(scene)};
    hud.Show(scene.Add("ThrillManager").Add<ThrillManager>()); // Last: its start may play a cut-scene.
    return rules;
}

} // namespace vorrel
