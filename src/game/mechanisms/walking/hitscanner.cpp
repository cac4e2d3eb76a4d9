/*
 * Casts a ray once per tick, picks the nearest acceptable hit and lets other components act on it.
 * tick gets its ray from the virtual getRay, so the mouse variant changes the aim without touching
 * the search. The outcome stays in raycastHit, hitFound and origin, from which HitCalculator1
 * later takes the hit and the origin to push a body.
 */
#include "game/mechanisms/walking/hitscanner.h"

#include "engine/input/input_state.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "game/mechanisms/walking/focus_grabber.h"

namespace vorrel::strida {
namespace {

/// Scanners run after the limbs and guns that move them.
constexpr int scannerOrder = 100;

/// Where the marker goes when nothing is hit, in metres along the aim.
constexpr float aimWithoutHit = 100;

} // namespace

Hitscanner::Hitscanner()
{
    executionOrder = scannerOrder;
    participateInUpdate = true;
    participateInFixedUpdate = false;
}

void Hitscanner::OnEnabled()
{
    OrderedComponent::OnEnabled();
    if (hierarchyToIgnore)
        addCollisionHierarchyToIgnore(*hierarchyToIgnore);
}

Ray Hitscanner::getRay()
{
    return {Object().Position(), Object().Rotation() * direction};
}

void Hitscanner::addCollisionHierarchyToIgnore(SceneObject& root)
{
    // Inactive colliders are listed too, so those switched on later are already ignored.
    for (Collider* collider : root.GetAllInChildren<Collider>(Inactive::Include))
        collidersToIgnore.emplace_back(collider);
}

void Hitscanner::tick(float)
{
    const Ray ray = getRay();
    // A one-shot request: the flag clears itself and the peak count starts again.
    if (resetMaxFoundHits) {
        resetMaxFoundHits = false;
        maxFoundHits = 0;
    }
    if (int(buffer.capacity()) != bufferSize) {
        buffer.clear();
        buffer.shrink_to_fit();
        buffer.reserve(std::size_t(std::max(bufferSize, 0)));
    }
    buffer = physics::RaycastAll(ray, maxDetectDistance, {layer, Triggers::Ignore});
    if (int(buffer.size()) > bufferSize)
        buffer.resize(std::size_t(std::max(bufferSize, 0)));
    // Counted after the cut, so a value equal to bufferSize can mean that more was hit.
    maxFoundHits = std::max(maxFoundHits, int(buffer.size()));

    const Vec3 along = Normalized(ray.direction);
    const RaycastHit* best = nullptr;
    float bestDistance = 0;
    for (const RaycastHit& hit : buffer) {
        const bool ignored = std::ranges::any_of(
            collidersToIgnore, [&](const Ref<Collider>& c) { return c && c.Get() == hit.collider.Get(); });
        // A normal pointing along the ray belongs to a face met from behind: ray (1, 0, 0) and
        // normal (1, 0, 0) give 1, so the hit is skipped.
        if (ignored || (ignoreBackSurface && Dot(hit.normal, along) > 0))
            continue;
        const float distance = std::fabs(Dot(hit.point - ray.origin, along));
        if (!best || distance < bestDistance) {
            best = &hit;
            bestDistance = distance;
        }
    }
    // raycastHit is left alone on a miss, so a reader that needs a current hit must test hitFound.
    hitFound = best != nullptr;
    if (best) {
        raycastHit = *best;
        if (aim)
            aim->SetPose(best->point, FromToRotation(axis::up, best->normal));
    } else if (aim) {
        aim->SetPosition(Object().TransformPoint(Normalized(direction) * aimWithoutHit));
    }
    origin = ray.origin;
}

void HitscannerMouse::OnEnabled()
{
    Hitscanner::OnEnabled();
    if (!focusGrabber)
        focusGrabber = Object().Get<FocusGrabber>();
}

Ray HitscannerMouse::getRay()
{
    // Without focus or a main camera the last ray is reused, so the aim stays put.
    if (focusGrabber && focusGrabber->grab) {
        if (const Camera* camera = Camera::Main())
            lastRay = camera->ScreenToRay(Input().MousePosition());
    }
    return lastRay;
}

void HitCalculator1::OnCreated()
{
    if (!hitscanner)
        hitscanner = Object().Get<Hitscanner>();
}

void HitCalculator1::start()
{
    if (!hitscanner || !hitscanner->raycastHit.collider)
        return;
    Rigidbody* body = hitscanner->raycastHit.collider->Body();
    // A collider without a body has nothing to push.
    if (!body)
        return;
    const Vec3 point = hitscanner->raycastHit.point;
    body->AddForceAt(Normalized(point - hitscanner->origin) * hitForce, point, ForceMode::Impulse);
}

} // namespace vorrel::strida
