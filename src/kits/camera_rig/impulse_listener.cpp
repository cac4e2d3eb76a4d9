#include "kits/camera_rig/impulse_listener.h"

#include "engine/time/clock.h"

namespace vorrel {
namespace {

// The sideways swing is weaker and out of step with the vertical one, so that the view never runs along a line.
constexpr float sidewaysStrength = 0.6f;
constexpr float sidewaysPace = 0.71f;

} // namespace

void ImpulseListener::Receive(const ImpulseShape& shape, const Vec3& origin)
{
    Impulse& impulse = impulses.emplace_back(Impulse{shape});
    impulse.shape.amplitude *= InverseLerp(shape.reach, 0.0f, Distance(origin, Object().Position()));
}

Vec3 ImpulseListener::Offset() const
{
    Vec3 offset;
    for (const auto& [shape, age] : impulses) {
        const float left = InverseLerp(shape.duration, 0.0f, age);
        const float phase = 2.0f * pi * shape.frequency * age;
        const Vec3 swing(sidewaysStrength * std::sin(phase * sidewaysPace), -std::sin(phase), 0.0f);
        offset += swing * (shape.amplitude * left * left);
    }
    return offset;
}

void ImpulseListener::OnLateFrame()
{
    for (Impulse& impulse : impulses)
        impulse.age += ignoresTimeScale ? Time().RealDelta() : Time().Delta();
    std::erase_if(impulses, [](const Impulse& impulse) { return impulse.age >= impulse.shape.duration; });
}

} // namespace vorrel
