#include "monkey/world_checks.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/find.h"
#include "game/player/vorrel_manager.h"

#include <fmt/core.h>

namespace vorrel {
namespace {

/// The sea reaches this far from the middle of the island, in metres.
constexpr float worldHalfWidth = 1500.0f;
/// Below the sea bed the player has fallen through the ground.
constexpr float lowest = -20.0f;
/// Far above what the fastest swing reaches.
constexpr float highest = 1500.0f;

bool IsFinite(const Quat& q)
{
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

std::string Describe(const Vec3& v)
{
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", v.x, v.y, v.z);
}

} // namespace

std::optional<std::string> FaultInTheWorld()
{
    std::optional<std::string> fault;
    ForEachActiveObject([&](SceneObject& object) {
        if (!fault && !(IsFinite(object.Position()) && IsFinite(object.Rotation()) && IsFinite(object.WorldScale())))
            fault = fmt::format("the pose of \"{}\" is not finite", object.name);
    });
    if (fault)
        return fault;
    for (const Rigidbody* body : FindAll<Rigidbody>()) {
        if (!IsFinite(body->Velocity()) || !IsFinite(body->AngularVelocity()))
            return fmt::format("the body of \"{}\" moves at {}", body->Object().name, Describe(body->Velocity()));
    }
    if (!VorrelManager::Instance())
        return std::nullopt;
    const Vec3 player = VorrelManager::VPosition();
    if (std::max(std::abs(player.x), std::abs(player.z)) > worldHalfWidth || player.y < lowest || player.y > highest)
        return fmt::format("the player is outside the world, at {}", Describe(player));
    return std::nullopt;
}

} // namespace vorrel
