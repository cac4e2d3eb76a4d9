/*
 * Builds a pole line as two meshes, poles and wire, so that the wire can carry its own material.
 * AddPowerCable sets the first pole and then walks the spans in order, each AddCableSpan call
 * adding the next pole and the wire leading to it. The renderer returned is the wire's alone.
 */
#include "content/city/power_cable.h"

#include "content/models/palette.h"
#include "kits/modelling/model_builder.h"

#include <numbers>

namespace vorrel::city {
namespace {

using namespace palette;

constexpr float poleHeight = 3.2f;
constexpr int spans = 3;

/// A pole at `to`, and the cable sagging to its top from the last one's.
void AddCableSpan(ModelBuilder& poles, ModelBuilder& cable, const Vec3& from, const Vec3& to)
{
    constexpr int pieces = 6;
    constexpr float sag = 0.6f;
    const Vec3 top{0, poleHeight, 0};
    poles.Use(wood).Rod(to, to + top + Vec3(0, 0.2f, 0), 0.1f, 0.08f, 5);
    poles.Use(white).Ellipsoid(to + top, Vec3(0.12f), 5);
    Vec3 last = from + top;
    for (int i = 1; i <= pieces; ++i) {
        const float t = float(i) / float(pieces);
        // The drop follows half a sine wave: none at either end, so that neighbouring spans meet
        // at the pole top, and the full 0.6 at t = 0.5, where a level wire hangs at 2.6.
        const Vec3 next = Lerp(from, to, t) + top - Vec3(0, sag * std::sin(t * std::numbers::pi_v<float>), 0);
        cable.Rod(last, next, 0.06f, 0.06f, 4);
        last = next;
    }
}

} // namespace

MaterialPtr GlowingMaterial(const Color& color, float glow)
{
    auto material = std::make_shared<Material>();
    material->color = color;
    material->glowStrength = glow;
    return material;
}

MeshRenderer& AddPowerCable(Scene& scene, const std::string& name, const Vec3& from, const Vec3& to,
                            const MaterialPtr& lit)
{
    ModelBuilder poles, cable;
    cable.Use(Paint(cyan, 1.0f, 1.0f));
    // Each span raises a pole only at its far end, so the first one is set here.
    poles.Use(wood).Rod(from, from + Vec3(0, poleHeight + 0.2f, 0), 0.1f, 0.08f, 5);
    Vec3 last = from;
    for (int span = 1; span <= spans; ++span) {
        const Vec3 next = Lerp(from, to, float(span) / float(spans));
        AddCableSpan(poles, cable, last, next);
        last = next;
    }
    SceneObject& line = scene.Add(name);
    line.Add<MeshRenderer>().mesh = poles.Finish();
    auto& wire = line.AddChild("Wire").Add<MeshRenderer>();
    wire.mesh = cable.Finish();
    wire.material = lit;
    return wire;
}

} // namespace vorrel::city
