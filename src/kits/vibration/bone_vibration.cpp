#include "kits/vibration/bone_vibration.h"

#include "engine/time/clock.h"

#include <cmath>

namespace vorrel {
namespace {

constexpr float bobPerDegree = 0.05f; ///< Metres of bob per degree of range.
constexpr float twoPi = 6.2831853f;

} // namespace

void BoneVibration::OnFirstFrame()
{
    for (SceneObject* child : Object().Children())
        rests.push_back({*child, child->LocalPosition(), child->LocalRotation()});
    phase = float(Object().Id() % 17); // Or a fleet of them would sway in step.
}

void BoneVibration::OnFrame()
{
    phase += Time().Delta() * speed;
    const float t = phase * twoPi / 3.0f;
    // Three waves that never line up give a sway that does not look mechanical.
    const float roll = range * (std::sin(t) + 0.5f * std::sin(1.7f * t + 1.0f)) / 1.5f;
    const float pitch = range * 0.6f * std::sin(1.3f * t + 2.0f);
    const float bob = range * bobPerDegree * std::sin(0.8f * t + 0.5f);
    for (const Rest& rest : rests) {
        if (rest.part)
            rest.part->SetLocalPose(rest.position + axis::up * bob, rest.rotation * Euler(pitch, 0.0f, roll));
    }
}

} // namespace vorrel
