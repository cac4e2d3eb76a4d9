/*
 * Grows, fades and removes a beam and its flash by rescaling them each tick. The beam waits for
 * its BeamParam's end flag before it fades, while the wave runs on its own age.
 */
#include "game/world/enemies/special/beam_effect.h"

#include "engine/physics/queries.h"
#include "engine/render/mesh_renderer.h"
#include "engine/time/clock.h"

namespace vorrel {

void BeamShot::OnFirstFrame()
{
    if (glow) {
        if (const BeamParam* param = Object().Get<BeamParam>())
            glow->tint = param->BeamColor;
    }
}

void BeamShot::UpdateMe()
{
    const float delta = Time().Delta();
    const BeamParam* param = Object().Get<BeamParam>();
    // Reach is measured anew each tick: an obstacle stepping in shortens the beam at once, and
    // when it leaves, the beam grows back at growSpeed.
    length = std::min(length + growSpeed * delta, Reach());
    if (param && param->bEnd)
        fade -= fadeSeconds > 0.0f ? delta / fadeSeconds : 1.0f;
    if (fade <= 0.0f) {
        Object().SetActive(false);
        Object().DestroyLater();
        return;
    }
    if (body)
        body->SetLocalScale({fade, fade, std::max(length, 0.01f)});
}

float BeamShot::Reach() const
{
    if (stopsAt == LayerMask())
        return maxLength;
    const auto hit = physics::Raycast({Object().Position(), Object().Forward()}, maxLength, {.layers = stopsAt});
    return hit ? hit->distance : maxLength;
}

void BeamWave::UpdateMe()
{
    age += Time().Delta();
    const float t = seconds > 0.0f ? std::min(age / seconds, 1.0f) : 1.0f;
    // With a growth of 4, halfway through gives a scale of 2.5 and half the colour's alpha.
    Object().SetLocalScale(Vec3(1.0f + (growth - 1.0f) * t));
    if (ring) {
        Color color = waveColor;
        color.a *= 1.0f - t;
        ring->tint = color;
    }
    if (t >= 1.0f) {
        Object().SetActive(false);
        Object().DestroyLater();
    }
}

} // namespace vorrel
