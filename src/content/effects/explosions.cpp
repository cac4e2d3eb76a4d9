/*
 * Builds the explosions from shared layers, with a camera impulse for those above the smallest.
 * AddLayers takes the visible part, and Jolt adds a source that fires as the effect is enabled.
 * Delays set the order of events within a blast: flash first, then fire, then smoke.
 */
#include "content/effects/layers.h"
#include "content/effects/looks.h"
#include "content/models/palette.h"
#include "kits/camera_rig/impulse_source.h"

namespace vorrel::effects {

using namespace palette;

namespace {

// Fireball runs through these in order as a ball ages, from white heat to grey. The repeated
// yellow and orange make those stages last longer.
const Colors flames{white, yellow, yellow, orange, orange, asphalt, steel};
// Smoke uses its list differently: these are the colours its balls are given, not stages that each
// one passes through.
const Colors soot{steel, Lerp(steel, slate, 0.5f), paving};

void Jolt(SceneObject& effect, const ImpulseShape& shape)
{
    auto& source = effect.Add<ImpulseSource>();
    source.shape = shape;
    source.generatesWhenEnabled = true;
}

/// Narrows a layer to a column.
ParticleSettings Towering(ParticleSettings layer)
{
    layer.angle = {0.0f, 22.0f};
    // Only the top speed is tripled, so the slow particles stay low and fill the column from its
    // foot. A layer's coasting distance is its speed over its drag: smoke with a reach of 5.5 is
    // thrown 4.4 metres at most, and 13.2 after this.
    layer.speed = {layer.speed.min, 3.0f * layer.speed.max};
    return layer;
}

} // namespace

void SmallExplosion(SceneObject& effect)
{
    // Raised lifts the flashes and the fire off the ground, while the dust stays down. This one
    // gives the camera no impulse.
    AddLayers(effect, {
                          Raised(0.3f, Flash(Sprite::Burst, yellow, 2.2f)),
                          Raised(0.3f, Flash(Sprite::Burst, white, 1.3f)),
                          Raised(0.2f, Fireball(6, flames, 0.7f, 0.45f)),
                          Dust(7, 1.3f, 0.6f),
                          Scatter(Sprite::Star, 5, {yellow, white}, 2.2f, 0.35f),
                      });
}

/// Everything from a bin to a shop breaks with this, often right beside the deer, which must stay in view.
void MediumExplosion(SceneObject& effect)
{
    AddLayers(effect, {
                          GroundRipple(white, 8.0f, 0.35f),
                          Raised(1.0f, Flash(Sprite::Burst, yellow, 4.5f)),
                          Raised(1.0f, Flash(Sprite::Burst, white, 2.7f)),
                          Raised(0.6f, Fireball(8, flames, 1.2f, 0.55f)),
                          Delayed(0.1f, Towering(Smoke(4, soot, 0.9f, 0.9f))),
                          Dust(12, 2.6f, 0.8f),
                          Sparks(12, {yellow, orange}, 4.0f),
                          Chips(8, {slate, brick, sand}, 4.5f, 0.2f),
                      });
    // Frequency is not given, so it keeps the default of ImpulseShape.
    Jolt(effect, {.amplitude = 0.06f, .duration = 0.25f, .reach = 35.0f});
}

void LargeExplosion(SceneObject& effect)
{
    // The flashes last 0.22 seconds, and the column of fire starts at 0.12, while they still cover
    // the middle. The soot follows at 0.35 and lives up to 2.4 seconds, so it is the last to go,
    // at about 2.75.
    AddLayers(effect, {
                          GroundRipple(white, 38.0f, 0.7f),
                          Raised(4.0f, Flash(Sprite::Burst, yellow, 22.0f, 0.22f)),
                          Raised(4.0f, Flash(Sprite::Burst, white, 13.0f, 0.22f)),
                          Raised(2.5f, Fireball(14, flames, 6.5f, 1.4f)),
                          Delayed(0.12f, Towering(Fireball(8, flames, 5.0f, 1.3f))),
                          Delayed(0.35f, Towering(Smoke(9, soot, 5.5f, 2.4f))),
                          Dust(22, 12.0f, 2.0f),
                          Sparks(24, {yellow, orange, white}, 20.0f),
                          Chips(18, {slate, brick, sand, glass}, 17.0f, 0.8f),
                      });
    Jolt(effect, {.amplitude = 0.35f, .frequency = 11.0f, .duration = 0.8f, .reach = 140.0f});
}

void GrenadeExplosion(SceneObject& effect)
{
    // Nothing here is raised or laid flat, and the ring faces the camera, so the blast is centred
    // on its object at any height. The smoke starts at 0.12 seconds, just before the flashes end
    // at 0.16.
    AddLayers(effect, {
                          Ripple(white, 10.0f, 0.3f),
                          Flash(Sprite::Burst, orange, 7.0f, 0.16f),
                          Flash(Sprite::Burst, white, 4.5f, 0.16f),
                          Fireball(9, {white, yellow, orange, red, ink}, 2.3f, 0.7f),
                          Delayed(0.12f, Smoke(7, {slate, ink, steel}, 2.3f, 1.3f)),
                          Sparks(26, {yellow, white}, 6.0f),
                      });
    Jolt(effect, {.amplitude = 0.14f, .frequency = 18.0f, .duration = 0.3f, .reach = 45.0f});
}

void LightningExplosion(SceneObject& effect)
{
    // The halo comes before the white burst and the fire so that it glows behind them.
    AddLayers(effect, {
                          GroundRipple(cyan, 11.0f, 0.4f),
                          Raised(2.0f, Halo(blue, 7.0f, 0.4f)),
                          Flash(Sprite::Burst, white, 4.0f),
                          Fireball(7, {white, cyan, blue, indigo}, 2.0f, 0.75f),
                          Bolts(20, {white, cyan, yellow}, 4.2f),
                          Sparks(14, {cyan, white}, 5.0f),
                      });
    Jolt(effect, {.amplitude = 0.12f, .frequency = 24.0f, .duration = 0.35f, .reach = 45.0f});
}

} // namespace vorrel::effects
