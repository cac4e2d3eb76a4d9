#include "kits/locomotion/standing_room.h"

#include "engine/physics/queries.h"

namespace vorrel {
namespace {

constexpr std::array searchRadii{0.0f, 0.3f, 0.6f, 1.0f, 1.5f, 2.2f}; ///< Metres.
constexpr int directionCount = 8;

} // namespace

Vec3 FindStandingRoom(const CapsuleCollider& capsule, const Vec3& middle, const Quat& facing, LayerMask solids)
{
    const Vec3 toCap = facing * axis::forward * (capsule.height / 2.0f - capsule.radius);
    const auto aboveGround = [&](const Vec3& centre) {
        const auto ground = physics::Raycast({centre, axis::down}, capsule.centre.y, {solids});
        return ground ? ground->point + axis::up * capsule.centre.y : centre;
    };
    const auto fits = [&](const Vec3& centre) {
        return physics::OverlapCapsule(centre - toCap, centre + toCap, capsule.radius, {solids}).empty() &&
               !physics::Raycast({middle, centre - middle}, Distance(middle, centre), {solids});
    };

    for (const float radius : searchRadii) {
        for (int turn = 0; turn <= directionCount; ++turn) {
            const Vec3 way = turn < directionCount ? Yaw(360.0f * turn / directionCount) * axis::forward : axis::up;
            const Vec3 centre = aboveGround(middle + way * radius);
            if (fits(centre))
                return centre - facing * capsule.centre;
        }
    }
    return aboveGround(middle) - facing * capsule.centre;
}

} // namespace vorrel
