/*
 * Builds the looks of hits, from a kick to a splash, by stacking ready-made layers on an effect
 * object. Each function lists its layers from back to front and gives them to AddLayers, which
 * starts them together unless a layer is delayed. The sizes, reaches and times here are the whole
 * difference between a light blow and a heavy one.
 */
#include "content/effects/layers.h"
#include "content/effects/looks.h"
#include "content/models/palette.h"

namespace vorrel::effects {

using namespace palette;

void Kick(SceneObject& effect)
{
    // The white burst comes after the yellow one and is smaller, 1.0 against 1.6 metres, so it
    // forms a bright core with a yellow rim. Swapped, the yellow would cover it.
    AddLayers(effect, {
                          Flash(Sprite::Burst, yellow, 1.6f),
                          Flash(Sprite::Burst, white, 1.0f),
                          Scatter(Sprite::Star, 5, {yellow, yellow, orange}, 1.6f, 0.36f),
                          Smoke(4, {white, cream}, 0.6f, 0.45f),
                      });
}

void CarCrash(SceneObject& effect)
{
    // Mind the last number of a layer: for Chips it is a size, here 0.22 metres, but for Smoke it
    // is a time, here 0.7 seconds.
    AddLayers(effect, {
                          Flash(Sprite::Burst, orange, 3.2f, 0.2f),
                          Flash(Sprite::Burst, white, 2.0f, 0.2f),
                          Sparks(16, {yellow, white}, 3.2f),
                          Chips(9, {steel, glass, ink}, 3.0f, 0.22f),
                          Smoke(6, {white, steel}, 1.1f, 0.7f),
                      });
}

void Punch(SceneObject& effect)
{
    AddLayers(effect, {
                          Ripple(white, 1.9f, 0.22f),
                          Flash(Sprite::Twinkle, orange, 1.9f),
                          Flash(Sprite::Twinkle, white, 1.3f),
                          Sparks(8, {white, orange}, 1.4f),
                      });
}

void FinishingPunch(SceneObject& effect)
{
    // The second ring starts 0.08 seconds late and lasts as long as the first, so it ends at 0.43
    // seconds against 0.35. Being smaller as well, it trails inside the white one.
    AddLayers(effect, {
                          Ripple(white, 6.0f, 0.35f),
                          Delayed(0.08f, Ripple(yellow, 4.5f, 0.35f)),
                          Flash(Sprite::Burst, red, 4.2f, 0.26f),
                          Flash(Sprite::Burst, yellow, 3.1f, 0.26f),
                          Flash(Sprite::Star, white, 1.7f, 0.26f),
                          Sparks(18, {white, yellow}, 4.0f),
                          Scatter(Sprite::Star, 10, {yellow, orange, white}, 3.4f, 0.6f),
                      });
}

void AntlerStrike(SceneObject& effect)
{
    // Large for what it is, because it is mostly seen from the far end of the neck.
    AddLayers(effect, {
                          Ripple(white, 4.2f, 0.35f),
                          Flash(Sprite::Twinkle, yellow, 3.6f, 0.22f),
                          Flash(Sprite::Twinkle, white, 2.2f, 0.22f),
                          Chips(9, {paving, sand, steel}, 2.0f, 0.25f),
                          Smoke(6, {cream, white}, 1.0f, 0.6f),
                      });
}

void EnemyBlow(SceneObject& effect)
{
    AddLayers(effect, {
                          Flash(Sprite::Burst, red, 1.6f, 0.18f),
                          Flash(Sprite::Burst, white, 0.8f, 0.18f),
                          Scatter(Sprite::Star, 6, {red, blue, white}, 1.5f, 0.3f),
                      });
}

void SaberCut(SceneObject& effect)
{
    // Mixed once, a little nearer to grass than to cyan, so that the glow, the twinkle and some of
    // the sparks match.
    const Color blade = Lerp(cyan, grass, 0.55f).Shaded(1.2f);
    AddLayers(effect, {
                          Halo(blade, 3.0f),
                          Flash(Sprite::Twinkle, blade, 3.2f, 0.18f),
                          Flash(Sprite::Disc, white, 0.6f, 0.18f),
                          Sparks(20, {blade, white, yellow}, 2.4f),
                      });
}

void Splash(SceneObject& effect)
{
    // Borrows the arc of Chips, up and back down, but not its look. Without the mesh the particles
    // are drawn as flat sprites, which are then turned along their flight and stretched into
    // drops.
    ParticleSettings drops = Chips(16, {sea, glass, white}, 1.5f, 0.18f);
    drops.mesh = nullptr;
    drops.facing = Facing::Velocity;
    drops.stretch = 0.03f;
    AddLayers(effect, {
                          Ripple(glass, 1.8f),
                          Flash(Sprite::Puff, glass, 1.0f, 0.2f),
                          drops,
                          Scatter(Sprite::Puff, 5, {white}, 0.8f, 0.4f),
                      });
}

} // namespace vorrel::effects
