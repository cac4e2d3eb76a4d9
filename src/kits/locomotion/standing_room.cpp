/*
 * Tries poses around a point and takes the first where the capsule overlaps nothing solid and a
 * ray from the point reaches its centre. Headings form the outer loop, so the wanted one is tried
 * at every place before another gets a turn.
 */
#include "kits/locomotion/standing_room.h"

#include "engine/physics/queries.h"

namespace vorrel {
namespace {

constexpr std::array searchRadii{0.0f, 0.3f, 0.6f, 1.0f, 1.5f, 2.2f}; ///< Metres.
constexpr int directionCount = 8;

/// Places for a capsule's centre around a point, the nearest first, each at least `legLength` above the ground.
std::vector<Vec3> CentresAround(const Vec3& middle, float legLength, LayerMask solids)
{
    std::vector<Vec3> centres;
    for (const float radius : searchRadii) {
        // Radius 0 gives a single centre. Every other radius gives eight around the point and, at
        // the last turn, one straight above it.
        for (int turn = radius > 0.0f ? 0 : directionCount; turn <= directionCount; ++turn) {
            const Vec3 way = turn < directionCount ? Yaw(360.0f * turn / directionCount) * axis::forward : axis::up;
            const Vec3 centre = middle + way * radius;
            const auto ground = physics::Raycast({centre, axis::down}, legLength, {solids});
            centres.push_back(ground ? ground->point + axis::up * legLength : centre);
        }
    }
    return centres;
}

} // namespace

void StandUpNear(const CapsuleCollider& capsule, const Vec3& middle, float heading, LayerMask solids)
{
    const auto standAt = [&](const Vec3& centre, const Quat& facing) {
        capsule.Object().SetPose(centre - facing * capsule.centre, facing);
    };
    const std::vector<Vec3> centres = CentresAround(middle, capsule.centre.y, solids);
    // A capsule looks the same turned by 180 degrees, so these four world headings stand for
    // eight.
    for (const float wanted : {heading, 0.0f, 90.0f, 45.0f, 135.0f}) {
        const Quat facing = Yaw(wanted);
        // Half the distance between the end spheres: height 2 and radius 0.4 give 0.6 each way.
        const Vec3 toCap = facing * axis::forward * (capsule.height / 2.0f - capsule.radius);
        for (const Vec3& centre : centres) {
            if (physics::OverlapCapsule(centre - toCap, centre + toCap, capsule.radius, {solids}).empty() &&
                !physics::Raycast({middle, centre - middle}, Distance(middle, centre), {solids}))
                return standAt(centre, facing);
        }
    }
    standAt(centres.front(), Yaw(heading));
}

} // namespace vorrel
