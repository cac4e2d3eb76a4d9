#include "content/city/future_look.h"

#include "content/models/palette.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"

namespace vorrel::city {
namespace {

constexpr float tallFrom = 7.0f; ///< Metres: what is taller is a building, and rises.
constexpr float rise = 1.7f;
constexpr float leastFootprint = 4.0f; ///< Metres: narrower tall things, such as masts and arches, keep their height.

MaterialPtr Lit(const Color& shade, const Color& light)
{
    return std::make_shared<Material>(Material{.color = shade, .emission = light, .glowStrength = 2.0f});
}

} // namespace

void GiveFutureLook(SceneObject& city)
{
    const MaterialPtr buildings[] = {Lit(Lerp(palette::indigo, palette::white, 0.4f), palette::cyan.Shaded(0.16f)),
                                     Lit(Lerp(palette::indigo, palette::white, 0.35f), palette::magenta.Shaded(0.14f))};
    const MaterialPtr ground = Lit(Lerp(palette::indigo, palette::white, 0.55f), palette::indigo.Shaded(0.25f));
    int count = 0;
    for (MeshRenderer* renderer : city.GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        SceneObject& object = renderer->Object();
        const Vec3 size = renderer->mesh ? renderer->mesh->bounds.Size() * object.LocalScale() : Vec3();
        const bool isBuilding = size.y > tallFrom && std::min(size.x, size.z) > leastFootprint;
        if (isBuilding && !object.Get<Rigidbody>()) {
            const Vec3 scale = object.LocalScale();
            object.SetLocalScale({scale.x, scale.y * rise, scale.z});
        }
        renderer->material = isBuilding ? buildings[count++ % 2] : ground;
    }
}

} // namespace vorrel::city
