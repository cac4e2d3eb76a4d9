/*
 * Maps progress from 0 to 1 onto a curve. The basic curves start slowly; Out and InOut derive the
 * other forms by mirroring them, so a new curve needs only its starting form.
 */
#include "kits/tween/ease.h"

#include "engine/math/scalar.h"

namespace vorrel {
namespace {

using Curve = float (*)(float);

float Sine(float t)
{
    return 1.0f - std::cos(t * pi / 2.0f);
}

float Quad(float t)
{
    return t * t;
}

float Cubic(float t)
{
    return t * t * t;
}

float Back(float t, float overshoot)
{
    // Negative while t is below overshoot / (overshoot + 1), which is the swing backwards.
    return t * t * ((overshoot + 1.0f) * t - overshoot);
}

/// These two strengths swing out by a tenth of the whole way.
float SingleBack(float t)
{
    return Back(t, 1.70158f);
}

float DoubleBack(float t)
{
    // Swings out by a fifth, which InOut halves.
    return Back(t, 2.59491f);
}

/// A ball dropped on the end value, each hop half as long as the one before.
float Bounce(float t)
{
    constexpr float fallTime = 1.0f / 2.75f;
    // Starts at the top of the first hop, so the motion opens with a fall.
    float time = t / fallTime + 1.0f;
    float halfHop = 1.0f;
    // The limit of 0.2 stops at a half hop of 0.125, so rounding near the end cannot add another
    // hop.
    while (time > 2.0f * halfHop && halfHop > 0.2f) {
        time -= 2.0f * halfHop;
        halfHop /= 2.0f;
    }
    // At t = 0.6 the time is 2.65, then 0.65 in a hop of half length 0.5: 1 - (0.25 - 0.0225) =
    // 0.7725.
    return 1.0f - (Quad(halfHop) - Quad(time - halfHop));
}

float Out(Curve curve, float t)
{
    return 1.0f - curve(1.0f - t);
}

float InOut(Curve curve, float t)
{
    // Each half runs the curve at double speed and half height; Quad gives 0.125 at 0.25 and 0.875
    // at 0.75.
    return t < 0.5f ? curve(2.0f * t) / 2.0f : 1.0f - curve(2.0f - 2.0f * t) / 2.0f;
}

} // namespace

float Eased(Ease ease, float t)
{
    // Makes both ends exact and keeps the curves from running on outside the range.
    if (t <= 0.0f || t >= 1.0f)
        return Clamp01(t);
    switch (ease) {
    case Ease::Linear:
        break;
    case Ease::InSine:
        return Sine(t);
    case Ease::OutSine:
        return Out(Sine, t);
    case Ease::InOutSine:
        return InOut(Sine, t);
    case Ease::InQuad:
        return Quad(t);
    case Ease::OutQuad:
        return Out(Quad, t);
    case Ease::InOutQuad:
        return InOut(Quad, t);
    case Ease::InCubic:
        return Cubic(t);
    case Ease::OutCubic:
        return Out(Cubic, t);
    case Ease::InOutCubic:
        return InOut(Cubic, t);
    case Ease::InBack:
        return SingleBack(t);
    case Ease::OutBack:
        return Out(SingleBack, t);
    case Ease::InOutBack:
        return InOut(DoubleBack, t);
    case Ease::OutBounce:
        return Bounce(t);
    }
    return t;
}

} // namespace vorrel
