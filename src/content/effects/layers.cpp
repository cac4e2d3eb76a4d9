/*
 * Makes the particle settings that effects are stacked from, and puts them on objects. Most layers
 * start from a simpler one and override parts of it: Flash underlies Halo and Ripple, Thrown
 * underlies the flying shapes, and Smoke underlies Dust and Fireball, so a change to a base
 * reaches all that build on it. Delayed and Raised adjust a finished layer. AddLayers or AddSystem
 * then moves the settings into particle systems.
 */
#include "content/effects/layers.h"

#include "content/models/palette.h"
#include "kits/modelling/model_builder.h"

namespace vorrel::effects {
namespace {

constexpr Color opaque = Color::White();
constexpr Color gone = Color::White().WithAlpha(0.0f);

MeshPtr Ball(float glow)
{
    return ModelBuilder().Use({Color::White(), glow}).Ellipsoid({}, Vec3(0.5f), 8).Finish();
}

/// Throws the particles so that they coast up to `reach` metres.
ParticleSettings Thrown(int count, Colors colors, float reach, float drag)
{
    // Under drag, a particle coasts its speed divided by the drag, so the reach is multiplied by
    // the drag here. With a reach of 2 and a drag of 6, speeds run from 5.4 to 12 and distances
    // from 0.9 to 2 metres.
    return {.burst = count, .speed = {0.45f * reach * drag, reach * drag}, .drag = drag, .colors = std::move(colors)};
}

} // namespace

ParticleSettings Flash(Sprite shape, const Color& color, float size, float seconds)
{
    return {
        .burst = 1,
        .lifetime = seconds,
        .spin = 40.0f,
        .size = size,
        .sizeOverLife = {0.5f, 1.0f, 0.9f, 0.6f, 0.0f},
        .colors = {color},
        .sprite = shape,
    };
}

ParticleSettings Halo(const Color& color, float size, float seconds)
{
    ParticleSettings halo = Flash(Sprite::Glow, color, size, seconds);
    halo.sizeOverLife = {0.8f, 1.0f};
    // The size does not shrink to 0 as in Flash, so this fade is what ends the halo without a pop.
    halo.colorOverLife = {opaque, gone};
    halo.blending = Blending::Additive;
    return halo;
}

ParticleSettings Ripple(const Color& color, float size, float seconds)
{
    ParticleSettings ring = Flash(Sprite::Ring, color, size, seconds);
    // Grows fast, then ever slower, like a spent shock wave. `size` is the final width: a ring of
    // 6 metres starts at 0.9.
    ring.sizeOverLife = {0.15f, 0.62f, 0.87f, 1.0f};
    ring.colorOverLife = {opaque, opaque, gone};
    return ring;
}

ParticleSettings GroundRipple(const Color& color, float size, float seconds)
{
    constexpr float aboveKerbs = 0.25f;
    // Lifted so that kerbs do not hide a ring that lies flat.
    ParticleSettings ring = Raised(aboveKerbs, Ripple(color, size, seconds));
    ring.facing = Facing::Direction;
    return ring;
}

ParticleSettings Sparks(int count, Colors colors, float reach)
{
    // Times and speeds both grow with the root of the reach, so big sparks look heavier, not just
    // faster. A reach of 1 gives lives up to 0.45 seconds and a top speed of 6; a reach of 4 gives
    // 0.9 and 12. The reach must be above 0, as the drag divides by this root.
    const float slowness = std::sqrt(reach);
    ParticleSettings sparks = Thrown(count, std::move(colors), reach, 6.0f / slowness);
    sparks.lifetime = {0.25f * slowness, 0.45f * slowness};
    sparks.gravity = 0.7f;
    sparks.size = {0.06f * slowness, 0.1f * slowness};
    sparks.sizeOverLife = {1.0f, 1.0f, 0.0f};
    sparks.sprite = Sprite::Spark;
    sparks.facing = Facing::Velocity;
    sparks.stretch = 0.08f * slowness;
    return sparks;
}

ParticleSettings Bolts(int count, Colors colors, float reach)
{
    constexpr float seconds = 0.4f;
    // Half of `count` appears at once and the full count follows over the duration: 20 means 10
    // bolts, then 50 a second for 0.4 seconds, about 30 in all.
    return {
        .burst = count / 2,
        .rate = float(count) / seconds,
        .duration = seconds,
        .angle = {0.0f, 110.0f},
        .radius = 0.55f * reach,
        .lifetime = {0.1f, 0.18f},
        .speed = 0.5f * reach,
        .size = {0.6f * reach, reach},
        .colors = std::move(colors),
        .sprite = Sprite::Bolt,
        .facing = Facing::Velocity,
    };
}

ParticleSettings Scatter(Sprite shape, int count, Colors colors, float reach, float size)
{
    ParticleSettings shapes = Thrown(count, std::move(colors), reach, 6.0f);
    // Past 90 degrees, so some of the shapes also fly slightly downwards.
    shapes.angle = {0.0f, 115.0f};
    shapes.lifetime = {0.45f, 0.75f};
    shapes.gravity = 0.35f;
    shapes.spin = {120.0f, 360.0f};
    shapes.size = {0.6f * size, size};
    shapes.sizeOverLife = {0.5f, 1.0f, 1.0f, 0.8f, 0.0f};
    shapes.sprite = shape;
    return shapes;
}

ParticleSettings Smoke(int count, Colors colors, float reach, float seconds)
{
    static const MeshPtr ball = Ball(0.3f);
    // Drag, rise and spin are all scaled by `seconds`, so a slower puff makes the same movement
    // over a longer time. That needs `seconds` above 0.
    ParticleSettings smoke = Thrown(count, std::move(colors), 0.8f * reach, 6.0f / seconds);
    smoke.angle = {0.0f, 100.0f};
    smoke.lifetime = {0.6f * seconds, seconds};
    // Negative gravity lifts the balls. Dividing by the square of the time keeps the height of the
    // rise in step with `reach`, whatever the duration.
    smoke.gravity = -0.45f * reach / (seconds * seconds);
    smoke.spin = {30.0f / seconds, 90.0f / seconds};
    smoke.size = {0.5f * reach, 0.9f * reach};
    smoke.sizeOverLife = {0.35f, 0.9f, 1.0f, 1.0f, 0.95f, 0.85f, 0.6f, 0.0f};
    smoke.mesh = ball;
    return smoke;
}

ParticleSettings Dust(int count, float reach, float seconds)
{
    ParticleSettings dust = Smoke(count, {palette::cream, palette::white, palette::paving}, reach, seconds);
    dust.angle = {80.0f, 88.0f};
    // Replaces the speeds from Smoke, using the drag that Smoke has set. The slowest still get
    // three quarters of the way, so the dust spreads as a ring: a reach of 12 over 2 seconds has a
    // drag of 3, speeds of 27 to 36 and distances of 9 to 12 metres.
    dust.speed = {0.75f * reach * dust.drag, reach * dust.drag};
    dust.gravity *= 0.15f;
    dust.size = {0.2f * reach, 0.36f * reach};
    return dust;
}

ParticleSettings Fireball(int count, Colors cooling, float reach, float seconds)
{
    static const MeshPtr ball = Ball(0.6f);
    // The tints stay near white because the colours over life are laid on top of them; strong ones
    // would spoil the cooling.
    ParticleSettings fire = Smoke(count, {opaque, opaque.Shaded(1.2f), Color{1.05f, 0.8f, 0.7f}}, reach, seconds);
    fire.size = {0.65f * reach, 1.15f * reach};
    fire.colorOverLife = std::move(cooling);
    fire.mesh = ball;
    return fire;
}

ParticleSettings Chips(int count, Colors colors, float reach, float size)
{
    static const MeshPtr chip = ModelBuilder().Rod({0.0f, -0.3f, 0.0f}, {0.1f, 0.3f, 0.0f}, 0.6f, 0.3f, 3).Finish();
    constexpr float gravity = 1.6f;
    // The speed at which a throw at 45 degrees lands `reach` metres away, and below it the time of
    // a throw straight up and back. A reach of 4.5 gives 8.4 metres a second and 1.07 seconds. The
    // fastest chips, at 1.15 times that speed, land somewhat beyond the reach.
    const float speed = std::sqrt(reach * gravity * 9.81f);
    const float flight = 2.0f * speed / (gravity * 9.81f);
    return {
        .burst = count,
        .angle = {10.0f, 65.0f},
        .lifetime = {0.7f * flight, flight},
        .speed = {0.6f * speed, 1.15f * speed},
        .gravity = gravity,
        .spin = {200.0f, 600.0f},
        .size = {0.5f * size, size},
        .sizeOverLife = {1.0f, 1.0f, 1.0f, 1.0f, 0.0f},
        .colors = std::move(colors),
        .mesh = chip,
    };
}

ParticleSettings Delayed(float seconds, ParticleSettings layer)
{
    // Sets the delay, so an outer Delayed replaces an inner one.
    layer.delay = seconds;
    return layer;
}

ParticleSettings Raised(float metres, ParticleSettings layer)
{
    // Adds to the height, so a raised GroundRipple keeps its clearance above the kerbs.
    layer.offset.y += metres;
    return layer;
}

ParticleSystem& AddSystem(SceneObject& object, ParticleSettings settings, SystemStart start)
{
    auto& system = object.Add<ParticleSystem>();
    system.settings = std::move(settings);
    system.loops = start.loops;
    // Unlike AddLayers, this leaves the object in place when the particles are done.
    system.playsWhenEnabled = !start.waitsForPlay;
    return system;
}

void AddLayers(SceneObject& effect, std::vector<ParticleSettings> layers)
{
    for (ParticleSettings& layer : layers)
        effect.Add<ParticleSystem>().settings = std::move(layer);
    // One system carries the flag for the whole object. `layers` must not be empty, since the flag
    // goes on a system that has to exist by now.
    effect.Get<ParticleSystem>()->destroysObjectWhenDone = true;
}

} // namespace vorrel::effects
