/*
 * Two noise values read at one moving time drive the switched-on axes, x from the first and y and
 * z from the second.
 */
#include "game/mechanisms/props/anime_dash_shake.h"

#include "engine/math/noise.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"

namespace vorrel {

namespace {

constexpr float startSpread = 1000.0f;

} // namespace

void AnimeDashShake::OnEnabled()
{
    if (!Target)
        Target = Object();
    randomStart = Random().Range(-startSpread, startSpread);
}

void AnimeDashShake::OnFrame()
{
    if (!Target)
        return;
    const float t = randomStart + Speed * Time().Now();
    // Noise of 0.5 gives 0, and 0.75 with a Magnitude of 2 gives (1.5 - 1) * 2 = 1.
    const float a = (2.0f * PerlinNoise(t, 0.0f) - 1.0f) * Magnitude;
    // The y and z axes share the second value.
    const float b = (2.0f * PerlinNoise(0.0f, t) - 1.0f) * Magnitude;
    Target->SetLocalPosition({pX ? a : 0.0f, pY ? b : 0.0f, pZ ? b : 0.0f});
    Target->SetLocalEulerAngles({rX ? a : 0.0f, rY ? b : 0.0f, rZ ? b : 0.0f});
    Target->SetLocalScale({sX ? a : 1.0f, sY ? b : 1.0f, sZ ? b : 1.0f});
}

} // namespace vorrel
