/*
 * Fills the city with what its police and townspeople need. The police part lays out the walkable
 * bounds and road areas, then makes the parents for spawned objects, and last the enemy manager
 * with its spawn points and the HUD's extinction display. The townspeople are placed directly, one
 * man and one woman on each listed block.
 */
#include "content/enemies/city_enemies.h"

#include "content/city/city_places.h"
#include "content/enemies/enemy_templates.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "game/core/spawn_parent_manager.h"
#include "game/world/enemy_manager.h"

namespace vorrel {
namespace {

constexpr float shoreWidth = 10.0f;
constexpr float highestGround = 12.0f;

/// Each has a man and a woman on its pavement.
constexpr std::array peopledBlocks{city::block::square, city::block::bakery,          city::block::townHall,
                                   city::block::market, city::block::towersSouthEast, city::block::towersSouthWest};

void AddNavigation(Scene& scene)
{
    // The shore is added on every side, so the navigation bounds reach 10 m past the island's
    // edge.
    const float half = city::islandHalfWidth + shoreWidth;
    SceneObject& navigation = scene.Add("Navigation");
    navigation.Add<NavMeshSurface>().bounds = {{-half, city::seaLevel, -half}, {half, highestGround, half}};
    for (const city::Street& street : city::streets) {
        const city::Area road = street.Roadway();
        // The same helper serves twice: it sets the centre at ground level, then turns the road's
        // flat size into a volume 2 m high.
        navigation.AddChild("Road", city::AtHeight(road.Centre(), 0.0f)).Add<NavAreaVolume>().size =
            city::AtHeight(road.Size(), 2.0f);
    }
}

} // namespace

void AddCityPolice(Scene& scene, const Hud& hud)
{
    AddNavigation(scene);

    SceneObject& spawned = scene.Add("SpawnParentManager");
    auto& parents = spawned.Add<SpawnParentManager>();
    parents.Vehicles = spawned.AddChild("Vehicles");
    parents.Enemies = spawned.AddChild("Enemies");
    parents.DiedBodies = spawned.AddChild("DiedBodies");

    SceneObject& waves = scene.Add("EnemyManager");
    auto& manager = waves.Add<EnemyManager>();
    // These come from the HUD, which must therefore be built before the police.
    manager.ExtinctionAnimator = hud.extinctionAnimator;
    manager.ExtinctTime = hud.extinctionTime;
    for (const city::Place& place : city::place::enemySpawns)
        manager.EnemySpawnPositionList.push_back(waves.AddChild("Spawn Point", place.position, place.Rotation()));
}

void AddTownspeople(Scene& scene)
{
    SceneObject& people = scene.Add("Townspeople");
    for (const city::Block& block : peopledBlocks) {
        // Insetting by half the pavement's width gives a rectangle along the middle of the
        // pavement.
        const city::Area walk = block.area.Inset(city::pavementWidth * 0.5f);
        // The two stand on opposite sides of the block and are also staggered. On a walk from x =
        // 0 to 20 the man is at 7 and the woman at 13.
        const Vec2 man(Lerp(walk.min.x, walk.max.x, 0.35f), walk.max.y);
        const Vec2 woman(Lerp(walk.min.x, walk.max.x, 0.65f), walk.min.y);
        Instantiate(EnemyTemplate(EnemyType::CivilMale),
                    {city::AtHeight(man, block.Height()), Yaw(city::east), &people});
        Instantiate(EnemyTemplate(EnemyType::CivilFemale),
                    {city::AtHeight(woman, block.Height()), Yaw(city::west), &people});
    }
}

} // namespace vorrel
