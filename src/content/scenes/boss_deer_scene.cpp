#include "content/scenes/boss_deer_scene.h"

#include "content/city/build_city.h"
#include "content/city/city_places.h"
#include "content/city/future_look.h"
#include "content/cutscenes/boss_deer_cutscenes.h"
#include "content/enemies/city_enemies.h"
#include "content/enemies/enemy_templates.h"
#include "content/models/palette.h"
#include "content/scenes/city_future_scene.h"
#include "content/scenes/city_rules.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "game/world/thrill_manager.h"
#include "game/world/time_manager.h"
#include "kits/modelling/model_builder.h"

namespace vorrel {
namespace {

constexpr int midnight = 0;
constexpr float startFromMiddle = 20.0f; ///< Towards the gate.

/// Rings of neon round the arena's floor and pillars of light at its edge: the stage is lit for the fight.
MeshPtr StageLights()
{
    static const MeshPtr mesh = [] {
        constexpr int dashes = 48;
        const float radius = city::place::arenaRadius;
        ModelBuilder lights;
        for (const auto& [ring, paint] :
             {std::pair{radius - 0.5f, palette::magenta}, {18.0f, palette::cyan}, {9.6f, palette::cyan}}) {
            const float dash = ring * 6.2832f / float(dashes) * 0.6f;
            for (int index = 0; index < dashes; ++index)
                lights.At(Yaw(360.0f * float(index) / float(dashes)) * Vec3(0, 0, ring),
                          Yaw(360.0f * float(index) / float(dashes)), [&] {
                              lights.Use({paint, 1.0f, 1.0f}).Box({0, 0.03f, 0}, {dash, 0.04f, 0.35f});
                          });
        }
        for (int pillar = 0; pillar < 8; ++pillar) {
            const Vec3 at = Yaw(45.0f * float(pillar) + 22.5f) * Vec3(0, 0, radius - 1.5f);
            lights.Use({pillar % 2 ? palette::cyan : palette::magenta, 1.0f, 1.0f})
                .Rod(at, at + axis::up * 9.0f, 0.25f, 0.12f, 6);
        }
        return lights.Finish();
    }();
    return mesh;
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
    const city::Place& middle = city::place::arenaDog;
    // Towards the gate, facing the middle, so that the fight opens with the other deer in view.
    const city::Place start = middle.Offset({0, 0, startFromMiddle}, city::south);
    const CityRules rules = AddCityRules(scene, EraType::BossDeer, start);
    KeepTheFirstLevel();
    // The haze of magenta closes in on the arena.
    AddFutureSky(scene, 40.0f, 320.0f, Lerp(palette::magenta, palette::white, 0.3f));
    city::GiveFutureLook(city::BuildCity(scene));
    AddCityPolice(scene, rules.hud);

    rules.zones.ZoneInfos[ZoneType::Other].SpawnTransform->SetPosition(start.position);
    rules.zones.ZoneInfos[ZoneType::Other].SpawnTransform->SetRotation(start.Rotation());

    auto& lights = scene.Add("Stage Lights", middle.position).Add<MeshRenderer>();
    lights.mesh = StageLights();
    lights.castsShadow = false;

    SceneObject& boss = Instantiate(EnemyTemplate(EnemyType::Deer_Future), {middle.position, middle.Rotation()});
    AddBossDeerCutscenes(scene, rules.cutscenes, boss);
}

} // namespace

SceneDefinition CityFutureBossDeerScene()
{
    return {.build = BuildBossDeerScene, .preparations = city::CityPreparations()};
}

} // namespace vorrel
