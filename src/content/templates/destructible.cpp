#include "content/templates/destructible.h"

#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"

namespace vorrel {
namespace {

/// The bar floats just over a small thing, and at the height where a deer can see it on a tall one.
constexpr float barClearance = 0.3f;
constexpr float highestBar = 2.6f;

} // namespace

void SetUpDestructible(ObjectHasHealthBar& destructible, const DestructibleOptions& options)
{
    SceneObject& object = destructible.Object();
    destructible.Durability = options.durability;
    if (const auto* renderer = object.Get<MeshRenderer>(); renderer && renderer->mesh) {
        const float height = std::min(renderer->mesh->bounds.max.y + barClearance, highestBar);
        destructible.HPDisplayObj = object.AddChild("Health Bar Point", axis::up * height);
    }
    if (options.mass > 0.0f)
        object.GetOrAdd<Rigidbody>().SetMass(options.mass);
}

} // namespace vorrel
