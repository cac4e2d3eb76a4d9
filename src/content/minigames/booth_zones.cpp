/*
 * Puts a zone on each booth's doorstep and enters in the shared Zones table which scene it leads
 * to and where the player returns.
 */
#include "content/minigames/booth_zones.h"

#include "content/city/city_places.h"
#include "content/minigames/minigame_scenes.h"
#include "content/templates/zone.h"

namespace vorrel {
namespace {

constexpr float doorstepRadius = 1.6f;
constexpr float stepAway = 0.8f; ///< Metres from the doorstep: still in the zone, so that Mount plays again at once.

void AddBoothZone(SceneObject& manager, Zones& zones, ZoneType type, const city::Place& door, const char* scene)
{
    MakeZone(manager.AddChild(std::string(scene) + " Zone", door.position), type, doorstepRadius);
    // A reference into the table, so the lines below change the entry itself. There is one entry
    // for each type: a second booth of the same type would replace the first one's scene and
    // return point.
    ZoneInfo& info = zones.ZoneInfos[type];
    info.SceneName = scene;
    info.SpawnTransform =
        manager.AddChild(std::string(scene) + " Return Point", door.Offset({0, 0, stepAway}).position);
}

} // namespace

void AddBoothZones(SceneObject& manager, Zones& zones)
{
    AddBoothZone(manager, zones, ZoneType::Othello, city::place::boardGameDoor, minigames::boardGameScene);
    AddBoothZone(manager, zones, ZoneType::AnimalPuzzle, city::place::cubePuzzleDoor, minigames::cubePuzzleScene);
}

} // namespace vorrel
