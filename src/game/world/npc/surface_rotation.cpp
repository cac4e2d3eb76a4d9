#include "game/world/npc/surface_rotation.h"

#include "engine/physics/queries.h"
#include "engine/time/clock.h"

namespace vorrel::Pastora {
namespace {

constexpr float rayLength = 50.0f;
constexpr float rayStartAbove = 0.5f; ///< Metres above the feet, so that the ray does not start inside the ground.
constexpr float stillStride = 0.25f;  ///< Metres that the body may move before the ground is felt for again.
constexpr float stillLean = 2.0f;     ///< Degrees that it may lean before the same.

LayerMask MaskNamed(std::string_view name)
{
    if (name == "Ground")
        return Layer::Ground;
    if (name == "Default")
        return Layer::Default;
    return {};
}

} // namespace

void SurfaceRotation::OnCreated()
{
    layer = MaskNamed(terrainLayer);
}

void SurfaceRotation::OnFirstFrame()
{
    if (visibility) {
        visibility->becameVisible.Add(*this, [this] { rotate = true; });
        visibility->becameInvisible.Add(*this, [this] { rotate = false; });
    }
    if (const auto tilt = GroundRotation())
        Object().SetRotation(*tilt);
}

void SurfaceRotation::OnFrame()
{
    if (!rotate)
        return;
    if (const auto tilt = GroundRotation())
        targetRotation = *tilt;
    Object().SetRotation(Slerp(Object().Rotation(), targetRotation, std::min(1.0f, Time().Delta() * rotationSpeed)));
}

std::optional<Quat> SurfaceRotation::GroundRotation()
{
    const SceneObject* body = Object().Parent();
    if (!body)
        return {};
    const Vec3 down = -body->Up();
    const Vec3 from = body->Position() - down * rayStartAbove;
    const bool isFelt =
        probe && Distance(probe->from, from) < stillStride && Dot(probe->down, down) > std::cos(Radians(stillLean));
    if (!isFelt) {
        const auto hit = physics::Raycast({from, down}, rayLength, {.layers = layer});
        probe = hit ? std::optional(Probe{from, down, FromToRotation(axis::up, hit->normal)}) : std::nullopt;
    }
    if (!probe)
        return {};
    return probe->tilt * body->Rotation();
}

} // namespace vorrel::Pastora
