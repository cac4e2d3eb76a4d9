#include "kits/camera_rig/virtual_camera.h"

#include "engine/physics/queries.h"
#include "engine/time/clock.h"
#include "kits/camera_rig/impulse_listener.h"

namespace vorrel {
namespace {

constexpr float liftGone = 0.001f; ///< Metres: a lift that has eased out this far is over.

} // namespace

void VirtualCamera::Snap()
{
    const Vec3 start = BoomStart();
    const Block block = BlockedLength(start);
    shortening = block.length;
    isPressedByWall = block.isWall;
    PlaceCamera(start, 1.0f);
}

void VirtualCamera::OnPresent()
{
    // In at once, so that no frame shows the inside of a wall; out gently.
    const Vec3 start = BoomStart();
    const float eased = Lerp(shortening, 0.0f, Damping(extendRate, Time().RealDelta()));
    if (const Block block = BlockedLength(start); block.length >= eased) {
        shortening = block.length;
        isPressedByWall = block.isWall;
    } else {
        shortening = eased;
    }
    PlaceCamera(start, Damping(liftRate, Time().RealDelta()));
}

bool IsWallOrPartOfOne(const Collider& collider, float narrowestWall)
{
    const Vec3 size = collider.WorldBounds().Size();
    if (std::min(size.x, size.z) >= narrowestWall)
        return true;
    // A building's walls are as tall as they are thick; the low base of a roundabout is no building.
    for (const auto& component : collider.Object().Components()) {
        const auto* part = dynamic_cast<const Collider*>(component.get());
        if (!part || !part->IsEnabled() || part->IsTrigger())
            continue;
        const Vec3 wall = part->WorldBounds().Size();
        if (std::min({wall.x, wall.y, wall.z}) >= narrowestWall)
            return true;
    }
    return false;
}

bool VirtualCamera::IsBlocker(const Collider& collider) const
{
    return collider.Object().GetLayer() == Layer::Ground || IsWallOrPartOfOne(collider, narrowestWall);
}

float VirtualCamera::ClearLength(const Ray& ray, float length) const
{
    float clear = length;
    // The ball misses a wall that it touches from the start; the ray does not.
    for (const RaycastHit& hit : physics::SphereCastAll(ray, clearance, length, {obstacleLayers}))
        if (IsBlocker(*hit.collider)) {
            clear = hit.distance;
            break;
        }
    for (const RaycastHit& hit : physics::RaycastAll(ray, length, {obstacleLayers}))
        if (IsBlocker(*hit.collider))
            return std::min(clear, std::max(0.0f, hit.distance - clearance));
    return clear;
}

Vec3 VirtualCamera::BoomStart() const
{
    if (!boomStart)
        return Object().Position();
    const Vec3 start = boomStart->Position();
    if (!anchor)
        return start;
    // A cast does not find the wall that it starts in, so the boom would pass on through it.
    const Ray held{anchor->Position(), start - anchor->Position()};
    const float length = Length(held.direction);
    if (length < negligibleLength)
        return start;
    return held.origin + held.direction * (ClearLength(held, length) / length);
}

VirtualCamera::Block VirtualCamera::BlockedLength(const Vec3& start) const
{
    if (!boomStart)
        return {};
    const Ray boom{start, Object().Position() - start};
    const float length = Length(boom.direction);
    const auto firstBlock = [&](const std::vector<RaycastHit>& hits, float margin) -> Block {
        for (const RaycastHit& hit : hits)
            if (IsBlocker(*hit.collider))
                return {std::min(length, length - hit.distance + margin),
                        hit.collider->Object().GetLayer() != Layer::Ground};
        return {};
    };
    // The ball misses a wall that it touches from the start; the ray does not.
    const Block ball = firstBlock(physics::SphereCastAll(boom, clearance, length, {obstacleLayers}), 0.0f);
    const Block ray = firstBlock(physics::RaycastAll(boom, length, {obstacleLayers}), clearance);
    return ball.length >= ray.length ? ball : ray;
}

float VirtualCamera::WantedLift(const Vec3& start, const Vec3& pressed) const
{
    if (!isPressedByWall)
        return 0.0f;
    // Never further off than the boom itself would be.
    const float nearest = std::min(nearestToStart, Distance(start, Object().Position()));
    const Vec3 fromStart = pressed - start;
    const float across = Length(Horizontal(fromStart));
    if (across >= nearest)
        return 0.0f;
    return std::max(0.0f, std::sqrt(nearest * nearest - across * across) - fromStart.y);
}

float VirtualCamera::RoomAbove(const Vec3& pressed, float wanted) const
{
    // Under a roof or a bridge it rises only as far as there is room.
    for (const RaycastHit& hit : physics::SphereCastAll({pressed, axis::up}, clearance, wanted, {obstacleLayers}))
        if (IsBlocker(*hit.collider))
            return hit.distance;
    return wanted;
}

Quat VirtualCamera::LookingDownOver(const Quat& rotation, const Vec3& boom, const Vec3& sight) const
{
    // What it looks at stays about where the start was in the picture, as far as the steepest look allows. The view
    // pitches about its own right, so that its heading, by which the stick walks, stays.
    const auto below = [](const Vec3& way) { return Degrees(std::atan2(-way.y, Length(Horizontal(way)))); };
    const float room = std::max(0.0f, steepestLook - below(rotation * axis::forward));
    return rotation * Euler(std::clamp(below(sight) - below(boom), 0.0f, room), 0.0f, 0.0f);
}

void VirtualCamera::PlaceCamera(const Vec3& start, float liftPart)
{
    Vec3 position = Object().Position();
    Quat rotation = Object().Rotation();
    if (boomStart) {
        const Vec3 pressed = MoveTowards(position, start, shortening);
        const float wanted = WantedLift(start, pressed);
        lift = Lerp(lift, wanted, liftPart);
        if (lift < liftGone)
            lift = 0.0f;
        if (nearestToStart > 0.0f)
            liftScale = nearestToStart;
        if (lift > 0.0f) {
            lift = RoomAbove(pressed, lift);
            // Lower the higher it is, so that the view does not jump as it starts to rise.
            const Vec3 seen = start + axis::down * (lookBelowStart * std::min(1.0f, lift / liftScale));
            rotation = LookingDownOver(rotation, start - position, seen - pressed - axis::up * lift);
        }
        position = pressed + axis::up * lift;
    }
    if (const auto* listener = Object().Get<ImpulseListener>())
        position += rotation * listener->Offset();
    camera->Object().SetPose(position, rotation);
    camera->fieldOfView = lens.fieldOfView + extraFieldOfView;
}

} // namespace vorrel
