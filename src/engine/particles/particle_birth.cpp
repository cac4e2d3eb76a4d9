/*
 * Draws the starting state of one particle from the ranges in its settings. A single heading
 * serves both the starting place and the velocity, so particles fly outward from where they start.
 */
#include "engine/particles/particle_birth.h"

namespace vorrel {
namespace {

constexpr int seedCount = 1 << 24;

float Draw(const Spread& spread, RandomSource& random)
{
    return random.Range(spread.min, spread.max);
}

/// Spread evenly over the part of a ball that the angles allow.
Vec3 DrawHeading(const ParticleSettings& settings, RandomSource& random)
{
    // Equal steps in the cosine cover equal areas of a sphere, whereas drawing the angle itself
    // would crowd particles around the axis. {0, 180} draws from -1 to 1, {0, 20} from about 0.94
    // to 1.
    const float along = random.Range(std::cos(Radians(settings.angle.max)), std::cos(Radians(settings.angle.min)));
    const float across = std::sqrt(std::max(1.0f - along * along, 0.0f));
    const float turn = random.Range(0.0f, 2.0f * pi);
    return LookRotation(settings.direction) * Vec3(across * std::cos(turn), across * std::sin(turn), along);
}

} // namespace

Particle MakeParticle(const ParticleSettings& settings, const Mat4& emitter, RandomSource& random)
{
    const Vec3 heading = DrawHeading(settings, random);
    const Vec3 scatter = Vec3{random.Value(), random.Value(), random.Value()} - 0.5f;
    // The initialisers run in this order, so moving a draw changes what a given seed produces. The
    // 1 in the position lets the matrix move it; the 0 in the velocity leaves only rotation and
    // scale.
    return {
        .position =
            emitter * Vec4(settings.offset + heading * Draw(settings.radius, random) + scatter * settings.area, 1.0f),
        .velocity = emitter * Vec4(heading * Draw(settings.speed, random) + settings.drift, 0.0f),
        .lifetime = Draw(settings.lifetime, random),
        .size = Draw(settings.size, random) * Length(Vec3(emitter[0])),
        .angle = settings.spin.max > 0.0f ? random.Range(0.0f, 360.0f) : 0.0f,
        .spin = random.Chance(0.5f) ? Draw(settings.spin, random) : -Draw(settings.spin, random),
        .tumbleAxis = random.OnUnitSphere(),
        .color = random.Pick(settings.colors),
        .seed = std::uint32_t(random.Range(0, seedCount)),
    };
}

} // namespace vorrel
