#include "game/world/npc/surface_rotation.h"

#include "engine/physics/queries.h"
#include "engine/time/clock.h"

namespace vorrel::Pastora {
namespace {

constexpr float rayLength = 50.0f;
constexpr float rayStartAbove = 0.5f; ///< Metres above the feet, so that the ray does not start inside the ground.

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

std::optional<Quat> SurfaceRotation::GroundRotation() const
{
    const SceneObject* body = Object().Parent();
    if (!body)
        return {};
    const Vec3 down = -body->Up();
    const auto hit = physics::Raycast({body->Position() - down * rayStartAbove, down}, rayLength, {.layers = layer});
    if (!hit)
        return {};
    return FromToRotation(axis::up, hit->normal) * body->Rotation();
}

} // namespace vorrel::Pastora
