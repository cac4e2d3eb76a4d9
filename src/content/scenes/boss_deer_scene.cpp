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
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "game/player/health/throw_bound.h"
#include "game/world/thrill_manager.h"
#include "game/world/time_manager.h"
#include "kits/modelling/model_builder.h"

namespace vorrel {
namespace {

constexpr int midnight = 0;
constexpr float startFromMiddle = 20.0f; ///< Towards the gate.
constexpr float landingInside = 3.0f;    ///< Metres inside the floor's edge that a thrown deer lands at the farthest.

/// The curtain of light that closes the gate while the two deer fight.
constexpr float curtainInside = 0.5f;  ///< Metres inside the floor's edge.
constexpr float curtainWidth = 11.0f;  ///< Wider than the gap between the stands.
constexpr float curtainHeight = 12.0f; ///< Over the stands' rim.
/// So that a limb at the ragdoll's fastest cannot pass through in one step, and the camera stops short of it as it
/// does of the stands beside it, rather than look through its bars.
constexpr float curtainThickness = 4.0f;
constexpr int curtainBars = 7;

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

/// Bars of magenta light across the gate, between two posts of cyan.
MeshPtr CurtainMesh()
{
    static const MeshPtr mesh = [] {
        ModelBuilder curtain;
        const float half = curtainWidth / 2.0f;
        for (int bar = 0; bar < curtainBars; ++bar) {
            const float height = 0.4f + float(bar) * 0.75f;
            curtain.Use({palette::magenta, 1.0f, 1.0f}).Rod({-half, height, 0}, {half, height, 0}, 0.06f, 0.06f, 5);
        }
        for (const float side : {-half, half})
            curtain.Use({palette::cyan, 1.0f, 1.0f})
                .Rod({side, 0, 0}, {side, curtainBars * 0.75f + 0.3f, 0}, 0.2f, 0.15f, 6);
        return curtain.Finish();
    }();
    return mesh;
}

/// Closes the gate with a curtain of light, a wall like the stands: the fight stays on the arena's floor.
void CloseTheGate(Scene& scene)
{
    const Vec3 middle = city::place::arenaDog.position;
    const Vec3 outwards = Normalized(Horizontal(city::place::arenaGate.position - middle));
    const float edge = city::place::arenaRadius - curtainInside;
    SceneObject& curtain = scene.Add("Gate Curtain", middle + outwards * edge, Yaw(Heading(outwards)));
    auto& look = curtain.Add<MeshRenderer>();
    look.mesh = CurtainMesh();
    look.castsShadow = false;

    auto& box = curtain.Add<BoxCollider>();
    box.size = {curtainWidth, curtainHeight, curtainThickness};
    box.centre = {0, curtainHeight / 2.0f, curtainThickness / 2.0f};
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

    // A throw, a kick's or the neck's, ends on the floor: the fight stays in the arena.
    ThrowBound& floor = scene.Add("Arena Throw Bound").Add<ThrowBound>();
    floor.centre = middle.position;
    floor.radius = city::place::arenaRadius - landingInside;

    CloseTheGate(scene);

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
