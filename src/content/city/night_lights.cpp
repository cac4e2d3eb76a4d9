/*
 * Hangs six sagging strings between four masts near the square's corners and gives their day and
 * night looks to `CityNight`. One walk along the strings fills four meshes: masts and cords,
 * bulbs, bunting and halos. They stay separate because the bulbs need a material of their own,
 * while bunting and halos are handed over as the day and the night object. `CityLightsClock`
 * receives the look once it is set up.
 */
#include "content/city/night_lights.h"

#include "content/city/city_plan.h"
#include "content/models/palette.h"
#include "engine/render/mesh_renderer.h"
#include "game/mechanisms/props/city_night.h"
#include "kits/modelling/model_builder.h"

#include <numbers>

namespace vorrel::city {
namespace {

using namespace palette;

constexpr float mastHeight = 6.0f;
constexpr float sag = 1.2f;
constexpr float bulbSpacing = 1.6f;
constexpr Color lampGlow{1.0f, 0.78f, 0.42f, 1.0f};

/// Where the string between two mast tops hangs, `t` of the way along.
Vec3 Hanging(const Vec3& from, const Vec3& to, float t)
{
    // The sine is 0 at both ends and 1 halfway, so a string meets its mast tops and dips 1.2 m in
    // the middle.
    return Lerp(from, to, t) - Vec3(0, sag * std::sin(t * std::numbers::pi_v<float>), 0);
}

void AddMesh(SceneObject& object, MeshPtr mesh, MaterialPtr material = nullptr)
{
    auto& renderer = object.Add<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.material = std::move(material);
    renderer.castsShadow = false;
}

} // namespace

void AddNightLights(Scene& scene)
{
    const Vec2 low = block::square.area.min + Vec2(3.0f), high = block::square.area.max - Vec2(3.0f);
    const std::array<Vec3, 4> masts{Vec3(low.x, 0, low.y), Vec3(high.x, 0, low.y), Vec3(high.x, 0, high.y),
                                    Vec3(low.x, 0, high.y)};
    const Vec3 top{0, mastHeight, 0};

    ModelBuilder frame, bulbs, halos, bunting;
    for (const Vec3& mast : masts) {
        frame.Use(ink).Rod(mast, mast + top + Vec3(0, 0.3f, 0), 0.12f, 0.09f, 6);
        frame.Use(yellow).Ellipsoid(mast + top + Vec3(0, 0.35f, 0), Vec3(0.16f), 5);
    }
    const Color flags[] = {red, yellow, blue, leaf, pink, orange};
    // Counts on from string to string, so the colours don't start again at red on each.
    int flag = 0;
    // Round the edge of the square and across both diagonals.
    const std::array<std::pair<int, int>, 6> strings{{{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 2}, {1, 3}}};
    for (const auto& [a, b] : strings) {
        const Vec3 from = masts[std::size_t(a)] + top, to = masts[std::size_t(b)] + top;
        // Rounding down keeps the spans from falling below 1.6 m: a 30 m string gets 18 of 1.67 m,
        // with 17 bulbs. The minimum of 2 leaves even a very short string one bulb.
        const int count = std::max(2, int(Length(to - from) / bulbSpacing));
        Vec3 last = from;
        for (int i = 1; i <= count; ++i) {
            const float t = float(i) / float(count);
            const Vec3 at = Hanging(from, to, t);
            frame.Use(ink).Rod(last, at, 0.025f, 0.025f, 3);
            // The last point is the mast top, where several strings meet: it gets cord but no bulb
            // or flag.
            if (i < count) {
                bulbs.Use(cream).Ellipsoid(at - Vec3(0, 0.15f, 0), {0.1f, 0.14f, 0.1f}, 5);
                halos.Use(Paint(lampGlow, 1.0f, 1.0f)).Ellipsoid(at - Vec3(0, 0.15f, 0), Vec3(0.3f), 5);
                bunting.Use(flags[flag++ % std::size(flags)])
                    .Rod(at + Vec3(0, -0.02f, 0), at + Vec3(0, -0.55f, 0), 0.18f, 0.0f, 3);
            }
            last = at;
        }
    }

    SceneObject& root = scene.Add("Square Lights");
    AddMesh(root, frame.Finish());
    auto bulbGlass = std::make_shared<Material>();
    bulbGlass->color = Color::White();
    AddMesh(root.AddChild("Bulbs"), bulbs.Finish(), bulbGlass);
    SceneObject& day = root.AddChild("Bunting");
    AddMesh(day, bunting.Finish());
    SceneObject& night = root.AddChild("Glow");
    auto glow = std::make_shared<Material>();
    glow->color = Color(1, 1, 1, 0.3f);
    glow->blending = Blending::Additive;
    // Unlit and added to what lies behind them, the halos don't darken with the scene.
    glow->isLit = false;
    AddMesh(night, halos.Finish(), glow);

    auto& look = root.Add<CityNight>();
    look.BuildingMaterials = {bulbGlass};
    look.dayEmissiveColor = Color::Black();
    look.nightEmissiveColor = lampGlow;
    look.dayLight = day;
    look.nightLight = night;
    // Starts on the day side, after the materials, colours and objects of the look are set.
    look.ChangeNight(false);
    root.Add<CityLightsClock>().city = look;
}

} // namespace vorrel::city
