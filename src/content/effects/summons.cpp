/*
 * Builds the bursts shown when a cow or a sheep is summoned. CowSummon and SheepSummon both start
 * from GroundRipple, Smoke and Rising and hand the result to AddLayers; the cow's version first
 * turns the numbers down, while the sheep's takes Rising as it comes.
 */
#include "content/effects/layers.h"
#include "content/effects/looks.h"
#include "content/models/palette.h"

namespace vorrel::effects {

using namespace palette;

namespace {

/// Shapes that stream upwards from a circle on the ground.
ParticleSettings Rising(Sprite shape, Colors colors, float radius)
{
    // At 60 a second for half a second this gives about 30 shapes. The last size key is zero, so
    // they shrink away instead of vanishing at full size.
    return {
        .rate = 60.0f,
        .duration = 0.5f,
        .angle = 90.0f,
        .radius = radius,
        .lifetime = {0.5f, 0.8f},
        .drift = axis::up * 4.5f,
        .spin = {60.0f, 200.0f},
        .size = {0.3f, 0.55f},
        .sizeOverLife = {0.6f, 1.0f, 0.8f, 0.0f},
        .colors = std::move(colors),
        .sprite = shape,
    };
}

/// Sized to a square of the board game, a metre across, so that the figures next to it stay in view.
void CowSummon(SceneObject& effect, const Color& team, Sprite emblem)
{
    // These are local copies, so the changes below don't reach other effects. At 9 a second for
    // 0.4 seconds, three or four hoops follow one another up.
    ParticleSettings hoops = GroundRipple(team, 1.3f, 0.5f);
    hoops.rate = 9.0f;
    hoops.duration = 0.4f;
    hoops.drift = axis::up * 0.6f;
    ParticleSettings emblems = Rising(emblem, {team, team, white}, 0.35f);
    emblems.rate = 30.0f;
    emblems.drift = axis::up * 2.0f;
    emblems.size = {0.1f, 0.2f};
    AddLayers(effect, {
                          hoops,
                          Raised(0.2f, Smoke(6, {white, Lerp(white, team, 0.7f)}, 0.45f, 0.6f)),
                          emblems,
                      });
}

} // namespace

void RedCowSummon(SceneObject& effect)
{
    CowSummon(effect, red, Sprite::Star);
}

void BlueCowSummon(SceneObject& effect)
{
    CowSummon(effect, blue, Sprite::Twinkle);
}

void SheepSummon(SceneObject& effect)
{
    AddLayers(effect, {
                          GroundRipple(yellow, 7.0f, 0.5f),
                          Smoke(18, {white, white, cream}, 1.9f, 0.9f),
                          Scatter(Sprite::Puff, 10, {white}, 3.6f, 0.5f),
                          Rising(Sprite::Star, {yellow, yellow, blue}, 2.0f),
                      });
}

} // namespace vorrel::effects
