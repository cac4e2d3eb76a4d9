#include "content/city/future_look.h"

#include "content/city/city_plan.h"
#include "content/models/city/future_crown.h"
#include "content/models/palette.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace vorrel::city {
namespace {

constexpr float tallFrom = 7.0f; ///< Metres: what is taller is a building, and rises.
constexpr float rise = 1.7f;
constexpr float leastFootprint = 4.0f; ///< Metres: narrower tall things, such as masts and arches, keep their height.
constexpr float widestCrowned = 20.0f; ///< Metres: halls and sheds are wide and low, and stay so.
constexpr float trimDepth = 0.7f;      ///< Metres below a building's top that its cornice shines.
constexpr float storey = 3.0f;         ///< Metres: windows shine in bands of this height.
constexpr int bandsPerAccent = 3;      ///< Every third band of windows shines in the other colour.

/// Round tops that look wrong under square storeys.
constexpr std::string_view uncrowned[] = {"Oil Tank", "Silo", "Control Tower"};

/// Round, pitched or stepped tops, big enough that the works, the harbour, the farm and the arena would sit dark among
/// the towers without light along their ridges. Every face there shines, as there are no cornices.
constexpr std::string_view litRooflines[] = {"Hangar", "Oil Tank", "Silo", "Barn"};
constexpr float ridgeDepth = 0.3f; ///< Metres below such a top that shine.

const Color neon[] = {palette::cyan, palette::magenta};

/// Walls keep their own colours under an indigo dusk.
Color Dimmed(const Color& color, bool isBuilding)
{
    const Color dusk = color * Lerp(palette::indigo, palette::white, isBuilding ? 0.45f : 0.55f);
    return isBuilding ? Lerp(dusk, Lerp(palette::indigo, palette::white, 0.3f), 0.6f) : dusk;
}

/// A copy of `mesh` in the future's colours. What was lit by lamplight shines cyan or magenta of its own, in bands of
/// storeys on buildings, whose cornices shine too.
MeshPtr Repainted(const Mesh& mesh, bool isBuilding, bool hasLitRoofline, int accent)
{
    auto copy = std::make_shared<Mesh>(mesh);
    const float top = mesh.bounds.max.y;
    for (Vertex& vertex : copy->vertices) {
        const bool isTop = vertex.position.y > top - (hasLitRoofline ? ridgeDepth : trimDepth);
        const bool isTrim = isTop && (hasLitRoofline || (isBuilding && std::abs(vertex.normal.y) < 0.5f));
        if (vertex.nightGlow > 0.0f || isTrim) {
            const int band = int(std::floor(vertex.position.y / storey));
            const bool isOther = isBuilding && !isTrim && band % bandsPerAccent == bandsPerAccent - 1;
            vertex.color = neon[(accent + (isOther ? 1 : 0)) % 2];
            vertex.glow = std::max(vertex.glow, isTrim ? 1.0f : 0.85f);
            vertex.nightGlow = 0.0f;
        } else if (vertex.glow > 0.0f) {
            vertex.color = Lerp(vertex.color, neon[accent % 2], 0.5f); // Signs and lights of their own.
        } else {
            vertex.color = Dimmed(vertex.color, isBuilding);
        }
    }
    copy->Commit();
    return copy;
}

/// The height of a mesh's flat roof: the highest level within `clutter` of its top at which faces that look up span
/// most of its plan. Nothing under a gable, a spire or a dome.
std::optional<float> RoofHeight(const Mesh& mesh)
{
    constexpr float clutter = 4.5f; ///< Metres: what may stand on a roof, such as tanks, stairs and signs.
    constexpr float span = 0.8f;
    constexpr float level = 0.1f; ///< Metres: faces this close in height make one level.
    std::map<int, Bounds, std::greater<>> levels;
    for (const Vertex& vertex : mesh.vertices)
        if (vertex.normal.y > 0.9f && vertex.position.y > mesh.bounds.max.y - clutter)
            levels[int(std::round(vertex.position.y / level))].Include(vertex.position);
    const Vec3 plan = mesh.bounds.Size();
    for (const auto& [height, faces] : levels)
        if (faces.Size().x > plan.x * span && faces.Size().z > plan.z * span)
            return faces.max.y;
    return std::nullopt;
}

/// More storeys on a flat roof, which break with the building beneath.
void Crown(SceneObject& building, const Mesh& mesh, float roof, int accent)
{
    static const Structure crowns[] = {models::FutureCrown(0), models::FutureCrown(1)};
    const Structure& crown = crowns[accent % 2];
    const Vec3 plan = mesh.bounds.Size();
    const Vec3 scale = building.LocalScale();
    SceneObject& object = building.AddChild(crown.name, {mesh.bounds.Centre().x, roof, mesh.bounds.Centre().z});
    object.SetLocalScale({plan.x, 1.0f / scale.y, plan.z});
    auto& renderer = object.Add<MeshRenderer>();
    renderer.mesh = crown.mesh;
    for (const Bounds& box : crown.boxes) {
        auto& collider = object.Add<BoxCollider>();
        collider.centre = box.Centre();
        collider.size = box.Size();
    }
}

/// Where a line along one edge of `street` is lit: all of it but where other streets cross it.
std::vector<Vec2> LitStretches(const Street& street, bool isNorthward, float across)
{
    const Area road = street.Roadway();
    const int along = isNorthward ? 1 : 0;
    std::vector<Vec2> lit{{road.min[along], road.max[along]}};
    for (const Street& other : streets) {
        const Area crossing = other.Roadway();
        if (&other == &street || across < crossing.min[1 - along] || across > crossing.max[1 - along])
            continue;
        std::vector<Vec2> kept;
        for (const Vec2& stretch : lit) {
            if (crossing.min[along] > stretch.x)
                kept.emplace_back(stretch.x, std::min(stretch.y, crossing.min[along]));
            if (crossing.max[along] < stretch.y)
                kept.emplace_back(std::max(stretch.x, crossing.max[along]), stretch.y);
        }
        lit = std::move(kept);
    }
    return lit;
}

/// Lines of light along the foot of every kerb: cyan on streets that run east and west, magenta on the others.
/// One mesh for the whole city, with nothing to collide with.
void AddLitKerbs(SceneObject& city)
{
    constexpr Vec2 strip{0.2f, 0.06f}; ///< Metres: wide and high.
    ModelBuilder b;
    for (const Street& street : streets) {
        const bool isNorthward = street.from.x == street.to.x;
        const int along = isNorthward ? 1 : 0;
        const Area road = street.Roadway();
        b.Use(Paint(neon[isNorthward ? 1 : 0], 1.0f));
        for (const float edge : {road.min[1 - along] + strip.x * 0.5f, road.max[1 - along] - strip.x * 0.5f})
            for (const Vec2& stretch : LitStretches(street, isNorthward, edge)) {
                const float middle = (stretch.x + stretch.y) * 0.5f;
                const float length = stretch.y - stretch.x;
                const Vec3 centre =
                    isNorthward ? Vec3(edge, strip.y * 0.5f, middle) : Vec3(middle, strip.y * 0.5f, edge);
                const Vec3 size = isNorthward ? Vec3(strip.x, strip.y, length) : Vec3(length, strip.y, strip.x);
                b.Box(centre, size);
            }
    }
    SceneObject& kerbs = city.AddChild("Lit Kerbs");
    kerbs.SetLayer(Layer::Ground);
    auto& renderer = kerbs.Add<MeshRenderer>();
    renderer.mesh = b.Finish();
    renderer.castsShadow = false;
}

struct Repaint {
    const Mesh* mesh;
    bool isBuilding;
    bool hasLitRoofline;
    int accent;
    auto operator<=>(const Repaint&) const = default;
};

} // namespace

void GiveFutureLook(SceneObject& city)
{
    // Renderers that share a mesh still share one, so that they are drawn together.
    std::map<Repaint, MeshPtr> repainted;
    const MaterialPtr ground = std::make_shared<Material>(
        Material{.color = palette::white, .emission = palette::indigo.Shaded(0.25f), .glowStrength = 2.0f});
    struct Roof {
        SceneObject* building;
        float height;
        int accent;
    };
    std::vector<Roof> roofs;
    int count = 0;
    for (MeshRenderer* renderer : city.GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        if (!renderer->mesh)
            continue;
        SceneObject& object = renderer->Object();
        const Vec3 size = renderer->mesh->bounds.Size() * object.LocalScale();
        const bool isBuilding = size.y > tallFrom && std::min(size.x, size.z) > leastFootprint;
        if (isBuilding && !object.Get<Rigidbody>()) {
            const Vec3 scale = object.LocalScale();
            object.SetLocalScale({scale.x, scale.y * rise, scale.z});
        }
        const bool hasLitRoofline = std::ranges::find(litRooflines, object.name) != std::end(litRooflines);
        const Repaint key{renderer->mesh.get(), isBuilding, hasLitRoofline, isBuilding ? count++ % 2 : 0};
        const bool isCrowned = std::max(size.x, size.z) < widestCrowned &&
                               std::ranges::find(uncrowned, object.name) == std::end(uncrowned);
        if (isBuilding && !object.Get<Rigidbody>() && isCrowned)
            if (const std::optional<float> roof = RoofHeight(*renderer->mesh))
                roofs.push_back({&object, *roof, key.accent});
        MeshPtr& mesh = repainted[key];
        if (!mesh)
            mesh = Repainted(*renderer->mesh, key.isBuilding, key.hasLitRoofline, key.accent);
        renderer->mesh = mesh;
        renderer->material = isBuilding ? nullptr : ground;
    }
    AddLitKerbs(city);
    for (const Roof& roof : roofs)
        Crown(*roof.building, *roof.building->Get<MeshRenderer>()->mesh, roof.height, roof.accent + 1);
}

} // namespace vorrel::city
