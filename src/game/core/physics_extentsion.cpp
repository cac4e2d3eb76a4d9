/*
 * Wraps the engine's ray cast, adds a debug line that lasts a tenth of a second, and turns the
 * optional result into a bool with an out parameter. The overload with origin and direction builds
 * a Ray and leaves the treatment of triggers at its default.
 */
#include "game/core/physics_extentsion.h"

#include "engine/render/debug_lines.h"

namespace vorrel {
namespace {

constexpr Color missColor = Color::Hex(0x00FF00);
constexpr Color hitColor = Color::Hex(0x0000FF);
constexpr float lineSeconds = 0.1f;

} // namespace

bool PhysicsExtentsion::RaycastAndDraw(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask layerMask,
                                       Triggers triggers)
{
    const std::optional<RaycastHit> found = physics::Raycast(ray, maxDistance, {layerMask, triggers});
    // A miss draws the line to its full length, up to maxDistance.
    World::Get<DebugLines>().Add(ray.origin, found ? found->point : ray.At(maxDistance), found ? hitColor : missColor,
                                 lineSeconds, false);
    // A miss overwrites the caller's hit with a default one, so nothing from an earlier cast
    // remains in it.
    hit = found.value_or(RaycastHit());
    return found.has_value();
}

bool PhysicsExtentsion::RaycastAndDraw(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance,
                                       LayerMask layerMask)
{
    return RaycastAndDraw(Ray{origin, direction}, hit, maxDistance, layerMask);
}

} // namespace vorrel
