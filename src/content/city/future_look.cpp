#include "content/city/future_look.h"

#include "content/models/city/future_crown.h"
#include "content/models/palette.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <map>

namespace vorrel::city {
namespace {

constexpr float tallFrom = 7.0f; ///< Metres: what is taller is a building, and rises.
constexpr float rise = 1.7f;
constexpr float leastFootprint = 4.0f; ///< Metres: narrower tall things, such as masts and arches, keep their height.
constexpr float widestCrowned = 20.0f; ///< Metres: halls and sheds are wide and low, and stay so.
constexpr float trimDepth = 0.7f;      ///< Metres below a building's top that its cornice shines.
constexpr float storey = 3.0f;         ///< Metres: windows shine in bands of this height.
constexpr int bandsPerAccent = 3;      ///< Every third band of windows shines in the other colour.

const Color neon[] = {palette::cyan, palette::magenta};

/// Walls keep their own colours under an indigo dusk.
Color Dimmed(const Color& color, bool isBuilding)
{
    const Color dusk = color * Lerp(palette::indigo, palette::white, isBuilding ? 0.45f : 0.55f);
    return isBuilding ? Lerp(dusk, Lerp(palette::indigo, palette::white, 0.3f), 0.6f) : dusk;
}

/// A copy of `mesh` in the future's colours. What was lit by lamplight shines cyan or magenta of its own, in bands of
/// storeys on buildings, whose cornices shine too.
MeshPtr Repainted(const Mesh& mesh, bool isBuilding, int accent)
{
    auto copy = std::make_shared<Mesh>(mesh);
    const float top = mesh.bounds.max.y;
    for (Vertex& vertex : copy->vertices) {
        const bool isTrim = isBuilding && vertex.position.y > top - trimDepth && std::abs(vertex.normal.y) < 0.5f;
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

struct Repaint {
    const Mesh* mesh;
    bool isBuilding;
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
        const Repaint key{renderer->mesh.get(), isBuilding, isBuilding ? count++ % 2 : 0};
        if (isBuilding && !object.Get<Rigidbody>() && std::max(size.x, size.z) < widestCrowned)
            if (const std::optional<float> roof = RoofHeight(*renderer->mesh))
                roofs.push_back({&object, *roof, key.accent});
        MeshPtr& mesh = repainted[key];
        if (!mesh)
            mesh = Repainted(*renderer->mesh, key.isBuilding, key.accent);
        renderer->mesh = mesh;
        renderer->material = isBuilding ? nullptr : ground;
    }
    for (const Roof& roof : roofs)
        Crown(*roof.building, *roof.building->Get<MeshRenderer>()->mesh, roof.height, roof.accent + 1);
}

} // namespace vorrel::city
