/*
 * Sets up the way to the deer boss in the middle of the arena floor: a zone, a slowly turning pad,
 * a still beam and a fast swirl above. The pad and the swirl share one mesh. The swirl starts
 * inactive, and the EraManager gets hold of it through wormhole2.
 */
#include "content/city/boss_deer_way.h"

#include "content/city/city_places.h"
#include "content/models/light_beam.h"
#include "content/models/palette.h"
#include "content/templates/zone.h"
#include "engine/render/mesh_renderer.h"
#include "kits/auto_rotate/auto_rotate.h"
#include "kits/modelling/model_builder.h"

namespace vorrel::city {
namespace {

constexpr float zoneRadius = 3.0f;
constexpr float beamHeight = 60.0f;

MeshPtr Pad()
{
    static const MeshPtr mesh = [] {
        ModelBuilder model;
        model.Use({palette::magenta, 1.0f, 1.0f}).Lathe({{zoneRadius, 0.02f}, {zoneRadius - 0.4f, 0.08f}}, 24);
        model.Use({palette::cyan, 1.0f, 1.0f}).Lathe({{zoneRadius - 1.0f, 0.02f}, {zoneRadius - 1.2f, 0.06f}}, 24);
        // Three bars, 120 degrees apart on the outer ring; without them the turning of a round pad
        // would hardly show.
        for (int arrow = 0; arrow < 3; ++arrow) {
            model.At({}, Yaw(120.0f * float(arrow)), [&] {
                model.Use({palette::white, 1.0f, 1.0f}).Box({0, 0.04f, zoneRadius - 0.2f}, {0.5f, 0.05f, 0.3f});
            });
        }
        return model.Finish();
    }();
    return mesh;
}

} // namespace

void AddBossDeerWay(Scene& scene, EraManager& eras)
{
    const Place& middle = place::arenaDog;
    SceneObject& way = scene.Add("Boss Deer Way", middle.position, middle.Rotation());
    // The same radius as the pad's outer ring, so that the light marks the edge of the zone.
    MakePadZone(way, ZoneType::BossDeer, zoneRadius);

    SceneObject& pad = way.AddChild("Pad");
    pad.Add<MeshRenderer>().mesh = Pad();
    pad.Add<AutoRotate>().speed = 30.0f;
    auto& beam = way.AddChild("Beam").Add<MeshRenderer>();
    static const MeshPtr beamMesh = models::LightBeam(palette::magenta, zoneRadius * 0.5f, beamHeight);
    beam.mesh = beamMesh;
    beam.material = models::GlowLook();
    beam.castsShadow = false;

    SceneObject& warp = way.AddChild("Warp", axis::up * 2.0f);
    auto& swirl = warp.Add<MeshRenderer>();
    swirl.mesh = Pad();
    swirl.castsShadow = false;
    // At this scale the 3 m mesh reaches 4.8 m, well past the pad below it.
    warp.SetLocalScale(Vec3(1.6f));
    warp.Add<AutoRotate>().speed = 360.0f;
    warp.SetActive(false);
    eras.wormhole2 = warp;
}

} // namespace vorrel::city
