/*
 * Answers ground queries with physics rays cast against `up`, and gives the detector to the
 * stepper's engine on the same object when the component is enabled. The engine receives a pointer
 * to a member of that component, so the component must live as long as the engine uses it. A query
 * overwrites the shared `found`, `pos` and `normal`, so read them before the next one.
 */
#include "game/mechanisms/walking/surface_detectors.h"

#include "game/mechanisms/walking/strida_stepper5.h"

namespace vorrel::strida {
namespace {

constexpr float shortProbeLift = 5;
constexpr float shortProbeLength = 10;

/// Where a probe without ground sends the point: far below, against the up direction.
constexpr float noGroundDrop = -100500;

void Install(SceneObject& walker, ISurfaceDetector& detector)
{
    if (auto* stepper = walker.Get<StridaStepper5>())
        stepper->engine.setSurfaceDetector(&detector);
}

} // namespace

Vec3 SurfaceDetector1::detect(const Vec3& input, const Vec3& up)
{
    // The ray covers from 5 above the input to 5 below it.
    const auto hit = physics::Raycast({input + up * shortProbeLift, -up}, shortProbeLength, {layer, Triggers::Ignore});
    found = hit.has_value();
    if (hit) {
        pos = hit->point;
        normal = hit->normal;
    } else {
        pos = {input.x, 0, input.z};
        normal = {0, 1, 0};
    }
    return pos;
}

Vec3 SurfaceDetector2::detect(const Vec3& input, const Vec3& up)
{
    if (resetMaxFoundHits) {
        resetMaxFoundHits = false;
        maxFoundHits = 0;
    }
    buffer = physics::RaycastAll({input + up * detectOffset, -up}, maxDetectDistance, {layer, Triggers::Ignore});
    if (int(buffer.size()) > bufferSize)
        buffer.resize(std::size_t(std::max(bufferSize, 0)));
    // Counted after the cut, so the peak cannot exceed a non-negative `bufferSize`.
    maxFoundHits = std::max(maxFoundHits, int(buffer.size()));
    found = false;
    const RaycastHit* best = nullptr;
    float bestScore = 0;
    for (const RaycastHit& hit : buffer) {
        if (ignoreBackSurface && Dot(hit.normal, up) < 0)
            continue;
        const float h = Dot(hit.point - input, up);
        // With a weight of 2, a surface 1 above scores 2 and loses to one 1.5 below, which scores
        // 1.5.
        const float score = std::fabs(h > 0 ? h * preferLowerThanHigher : -h);
        if (!best || score < bestScore) {
            best = &hit;
            bestScore = score;
        }
    }
    if (best) {
        found = true;
        pos = best->point;
        normal = best->normal;
        return pos;
    }
    pos = pos + up * noGroundDrop;
    normal = up;
    return pos;
}

void StridaSurfaceDetector1::OnEnabled()
{
    Install(Object(), detector);
}

void StridaSurfaceDetector2::OnEnabled()
{
    UpdateFromEx::OnEnabled();
    Install(Object(), detector);
}

} // namespace vorrel::strida
