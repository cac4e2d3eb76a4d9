/*
 * Lists the layers that make up the look of a shot's impact, from a small bullet spark to the
 * burst of a big beam. Each builder passes one list to AddLayers, and the layers go on the effect
 * object it was given. The builders keep no state and don't call one another, so one look can be
 * retuned without touching the rest.
 */
#include "content/effects/layers.h"
#include "content/effects/looks.h"
#include "content/models/palette.h"

namespace vorrel::effects {

using namespace palette;

void BulletHit(SceneObject& effect)
{
    AddLayers(effect, {
                          Flash(Sprite::Twinkle, yellow, 1.1f, 0.1f),
                          Sparks(8, {yellow, white}, 1.2f),
                          Smoke(2, {steel, paving}, 0.4f, 0.4f),
                      });
}

void RabbitShotHit(SceneObject& effect)
{
    // The layers share 0.16f as their last number; changing it in one line sets that layer apart
    // from the others.
    AddLayers(effect, {
                          Flash(Sprite::Puff, pink, 1.2f, 0.16f),
                          Flash(Sprite::Star, white, 0.7f, 0.16f),
                          Chips(7, {orange, orange, leaf}, 1.2f, 0.16f),
                          Scatter(Sprite::Disc, 6, {pink, white}, 1.1f, 0.16f),
                      });
}

void RobotShotHit(SceneObject& effect)
{
    AddLayers(effect, {
                          Ripple(orange, 3.6f, 0.25f),
                          Flash(Sprite::Burst, white, 2.0f),
                          Fireball(5, {white, yellow, orange, slate}, 0.9f, 0.45f),
                          Sparks(14, {orange, yellow}, 3.0f),
                          Chips(6, {steel, slate}, 2.5f, 0.2f),
                      });
}

void BeamHit(SceneObject& effect)
{
    AddLayers(effect, {
                          Halo(cyan, 2.2f),
                          Ripple(cyan, 1.9f, 0.25f),
                          Flash(Sprite::Twinkle, white, 1.5f),
                          Scatter(Sprite::Twinkle, 6, {cyan, white}, 1.3f, 0.4f),
                      });
}

void BigBeamHit(SceneObject& effect)
{
    // Larger than BeamHit wherever the two share a layer: the ripple is 6.0f against 1.9f, the
    // twinkle flash 4.5f against 1.5f, and ten twinkles scatter instead of six.
    AddLayers(effect, {
                          Ripple(magenta, 6.0f, 0.35f),
                          Flash(Sprite::Twinkle, white, 4.5f, 0.2f),
                          Fireball(7, {white, pink, magenta, indigo}, 1.4f, 0.55f),
                          Bolts(6, {magenta, white}, 2.4f),
                          Scatter(Sprite::Twinkle, 10, {magenta, cyan, white}, 3.4f, 0.7f),
                      });
}

} // namespace vorrel::effects
