#include "kits/camera_rig/virtual_camera.h"

#include "engine/physics/queries.h"
#include "engine/time/clock.h"
#include "kits/camera_rig/impulse_listener.h"

namespace vorrel {

void VirtualCamera::Snap()
{
    shortening = BlockedLength();
    PlaceCamera();
}

void VirtualCamera::OnPresent()
{
    // In at once, so that no frame shows the inside of a wall; out gently.
    shortening = std::max(BlockedLength(), Lerp(shortening, 0.0f, Damping(extendRate, Time().RealDelta())));
    PlaceCamera();
}

float VirtualCamera::BlockedLength() const
{
    if (!boomStart)
        return 0.0f;
    const Ray boom{boomStart->Position(), Object().Position() - boomStart->Position()};
    const float length = Length(boom.direction);
    const auto firstBlock = [&](const std::vector<RaycastHit>& hits, float margin) {
        for (const RaycastHit& hit : hits) {
            const Vec3 size = hit.collider->WorldBounds().Size();
            if (hit.collider->Object().GetLayer() == Layer::Ground || std::min(size.x, size.z) >= narrowestWall)
                return std::min(length, length - hit.distance + margin);
        }
        return 0.0f;
    };
    // The ball misses a wall that it touches from the start; the ray does not.
    return std::max(firstBlock(physics::SphereCastAll(boom, clearance, length, {obstacleLayers}), 0.0f),
                    firstBlock(physics::RaycastAll(boom, length, {obstacleLayers}), clearance));
}

void VirtualCamera::PlaceCamera()
{
    Vec3 position = Object().Position();
    if (boomStart)
        position = MoveTowards(position, boomStart->Position(), shortening);
    if (const auto* listener = Object().Get<ImpulseListener>())
        position += Object().Rotation() * listener->Offset();
    camera->Object().SetPose(position, Object().Rotation());
    camera->fieldOfView = lens.fieldOfView + extraFieldOfView;
}

} // namespace vorrel
