#include "content/city/future_look.h"

#include "content/models/palette.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"

#include <cmath>
#include <map>

namespace vorrel::city {
namespace {

constexpr float tallFrom = 7.0f; ///< Metres: what is taller is a building, and rises.
constexpr float rise = 1.7f;
constexpr float leastFootprint = 4.0f; ///< Metres: narrower tall things, such as masts and arches, keep their height.
constexpr float trimDepth = 0.7f;      ///< Metres below a building's top that its cornice shines.
constexpr float storey = 3.0f;         ///< Metres: windows shine in bands of this height.
constexpr int bandsPerAccent = 3;      ///< Every third band of windows shines in the other colour.

const Color neon[] = {palette::cyan, palette::magenta};

/// Walls keep their own colours under an indigo dusk.
Color Dimmed(const Color& color, bool isBuilding)
{
    return color * Lerp(palette::indigo, palette::white, isBuilding ? 0.45f : 0.55f);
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
        MeshPtr& mesh = repainted[key];
        if (!mesh)
            mesh = Repainted(*renderer->mesh, key.isBuilding, key.accent);
        renderer->mesh = mesh;
        renderer->material = isBuilding ? nullptr : ground;
    }
}

} // namespace vorrel::city
