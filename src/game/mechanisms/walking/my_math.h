/*
 * Offers stateless scalar functions and lifts many of them to vectors. The vector forms run the
 * scalar ones on one component at a time through `each`, so a change to a scalar function also
 * changes its vector overloads. Macros generate the one- and two-argument forms, while clamp, mix
 * and smoothstep are written out. The arithmetic helpers at the end use the vector type's own
 * operators instead. Divisors are not checked, so a zero float divisor gives infinity or NaN.
 */
#pragma once

#include "engine/math/vector.h"

#include <cmath>

namespace vorrel::strida {

/// Scalar maths in the style of a shading language, with the walking package's own conventions: clamps take the
/// upper bound first, smoothstep only clamps at its edges, and angles are radians. Transcendental functions run in
/// double precision and round to float.
struct MyMath {
    static constexpr float PI = 3.1415927f;

    // With crossed bounds the lower one wins: clamp(5, 3, 1) is 3.
    static float clamp(float value, float min, float max) { return std::max(std::min(value, max), min); }
    // minMax must not be negative: with -2 the bounds cross and every ordinary value becomes 2.
    static float clamp(float value, float minMax) { return clamp(value, -minMax, minMax); }
    // Progress is not clamped, so it extrapolates: mix(0, 10, 1.5) is 15. Progress 1 gives `to`
    // exactly for finite inputs, since `from` is then multiplied by zero.
    static float mix(float from, float to, float progress) { return (1 - progress) * from + progress * to; }
    // The inverse of mix, also unclamped; `from` and `to` must differ.
    static float to01(float value, float from, float to) { return (value - from) / (to - from); }
    static float regionMap(float value, float srcFrom, float srcTo, float dstFrom, float dstTo)
    {
        // Maps 5 from 0..10 to 150 in 100..200. Values outside the source range land outside the
        // destination range.
        return (value - srcFrom) / (srcTo - srcFrom) * (dstTo - dstFrom) + dstFrom;
    }
    static float regionMapClamp(float value, float srcFrom, float srcTo, float dstFrom, float dstTo)
    {
        // Sorting the destination bounds lets the range run downwards: 12 from 0..10 into 1..0
        // maps to -0.2 and is clamped to 0.
        return clamp(regionMap(value, srcFrom, srcTo, dstFrom, dstTo), std::min(dstFrom, dstTo),
                     std::max(dstFrom, dstTo));
    }
    /// The edges only clamp; progress is not rescaled to them.
    static float smoothstep(float from, float to, float progress)
    {
        // Both comparisons are strict, so a value on an edge still goes through the curve. With
        // edges 0.2 and 0.8, progress 0.2 gives 0.104; edges 0 and 1 make the curve meet its
        // clamped ends.
        if (progress < from)
            return 0;
        if (progress > to)
            return 1;
        return progress * progress * (3 - 2 * progress);
    }
    // A value equal to the edge counts as past it and gives 1.
    static float step(float edge, float value) { return value < edge ? 0.0f : 1.0f; }
    static float sqr(float m) { return m * m; }

    static float sqrt(float x) { return float(std::sqrt(double(x))); }
    static float abs(float x) { return std::fabs(x); }
    static float sin(float x) { return float(std::sin(double(x))); }
    static float cos(float x) { return float(std::cos(double(x))); }
    static float tan(float x) { return float(std::tan(double(x))); }
    // Here and in acos, an argument outside -1..1 gives NaN, so clamp a value that rounding may
    // have pushed over.
    static float asin(float x) { return float(std::asin(double(x))); }
    static float acos(float x) { return float(std::acos(double(x))); }
    static float atan(float x) { return float(std::atan(double(x))); }
    // y comes first, as in std::atan2, and the signs of both select the quadrant: atan(1, -1) is
    // 3π/4.
    static float atan(float y, float x) { return float(std::atan2(double(y), double(x))); }
    static float exp(float x) { return float(std::exp(double(x))); }
    // Natural logarithm: 0 gives minus infinity and a negative x gives NaN.
    static float log(float x) { return float(std::log(double(x))); }
    static float pow(float value, float power) { return float(std::pow(double(value), double(power))); }
    static float floor(float x) { return std::floor(x); }
    static float ceil(float x) { return std::ceil(x); }
    static float sign(float x) { return x > 0 ? 1.0f : x < 0 ? -1.0f : 0.0f; }
    // Measured from the floor, so it is not negative for negative input: fract(-0.25) is 0.75.
    static float fract(float x) { return x - std::floor(x); }
    /// Takes the sign of `by`.
    static float mod(float value, float by) { return value - by * std::floor(value / by); }
    static int module(int v, int m)
    {
        // The % operator keeps the sign of v, so a negative remainder is moved up by m: module(-1,
        // 4) goes from -1 to 3. m must be positive for a result in 0..m-1.
        const int r = v % m;
        return r < 0 ? r + m : r;
    }
    static float module(float v, float m)
    {
        const float r = std::fmod(v, m);
        return r < 0 ? r + m : r;
    }
    // Rounds towards minus infinity, unlike integer division: floorBy(-7, 5) is -10.
    static int floorBy(int x, int by) { return by * int(std::floor(float(x) / float(by))); }
    // The multiple is cut to an int afterwards, so a fractional `by` can lose its fraction:
    // floorBy(1.7, 0.5) finds 1.5 and returns 1.
    static int floorBy(float x, float by) { return int(by * std::floor(x / by)); }
    // If either argument is NaN the comparison fails and b is returned; the float max behaves the
    // same.
    static float min(float a, float b) { return a < b ? a : b; }
    static float max(float a, float b) { return a > b ? a : b; }
    static int min(int a, int b) { return a < b ? a : b; }
    static int max(int a, int b) { return a > b ? a : b; }
    static float max(float a, float b, float c) { return max(max(a, b), c); }
    static float max(float a, float b, float c, float d) { return max(max(max(a, b), c), d); }
    static float radians(float degrees) { return degrees / 180 * PI; }
    static float degrees(float radians) { return radians / PI * 180; }

    /// Into [0, 2π).
    static float angleNormalize02PI(float a)
    {
        // fmod keeps the sign of its argument, so -π/2 stays negative and is lifted by a full turn
        // to 3π/2.
        const float r = std::fmod(a, 2 * PI);
        return r < 0 ? r + 2 * PI : r;
    }
    /// Into (-π, π]; π itself stays.
    static float angleNormalizeSigned(float a)
    {
        // Only the upper half of the turn is shifted: 3π/2 becomes -π/2.
        const float n = angleNormalize02PI(a);
        return n > PI ? n - 2 * PI : n;
    }
    /// The shorter arc between two angles of [0, 2π).
    static float angleDif02PI(float a, float b)
    {
        // Angles 0.1 and 6.2 differ by 6.1, more than half a turn, so the result is about 0.18.
        // Unnormalized angles more than a full turn apart would give a negative arc.
        const float d = std::fabs(a - b);
        return d > PI ? 2 * PI - d : d;
    }
    /// Along the shorter arc, for angles of [0, 2π).
    static float mixAngle02PI(float a, float b, float t)
    {
        if (std::fabs(b - a) <= PI)
            return mix(a, b, t);
        // The smaller angle is raised by a full turn so that the mix crosses zero instead of going
        // the long way. From 0.1 to 6.1 at t = 0.25, a becomes 6.383, the mix is 6.312, and
        // normalizing returns 0.029.
        if (a < b)
            a += 2 * PI;
        else
            b += 2 * PI;
        return angleNormalize02PI(mix(a, b, t));
    }
    /// A half-circle bump: 0 at 0 and 1, 1 at 0.5.
    static float circleCurve(float progress) { return sin(acos(2 * clamp(progress, 0.0f, 1.0f) - 1)); }

    // Per component, for 2-, 3- and 4-component vectors. Scalar operands stand for every component.
    template <glm::length_t N, class F>
    static Vec<N> each(const Vec<N>& a, F f)
    {
        // r starts without meaningful values; the loop fills all N components before it is
        // returned.
        Vec<N> r;
        for (glm::length_t i = 0; i < N; ++i)
            r[i] = f(a[i]);
        return r;
    }
    template <glm::length_t N, class F>
    static Vec<N> each(const Vec<N>& a, const Vec<N>& b, F f)
    {
        Vec<N> r;
        for (glm::length_t i = 0; i < N; ++i)
            r[i] = f(a[i], b[i]);
        return r;
    }
    template <glm::length_t N, class F>
    static Vec<N> each(const Vec<N>& a, const Vec<N>& b, const Vec<N>& c, F f)
    {
        Vec<N> r;
        for (glm::length_t i = 0; i < N; ++i)
            r[i] = f(a[i], b[i], c[i]);
        return r;
    }

// The lambda takes a float, so the inner call resolves to the scalar overload and does not
// recurse. A name added to the list needs a scalar form taking one float.
#define VORREL_STRIDA_EACH1(name)                                                                                      \
    template <glm::length_t N>                                                                                         \
    static Vec<N> name(const Vec<N>& a)                                                                                \
    {                                                                                                                  \
        return each(a, [](float x) { return name(x); });                                                               \
    }
    // atan is in this list and the two-argument one; the number of arguments tells them apart. In
    // the two-argument forms a scalar is the second operand: for step it is the value tested
    // against a vector of edges, for atan it is x.
    VORREL_STRIDA_EACH1(abs)
    VORREL_STRIDA_EACH1(acos)
    VORREL_STRIDA_EACH1(asin)
    VORREL_STRIDA_EACH1(atan)
    VORREL_STRIDA_EACH1(ceil)
    VORREL_STRIDA_EACH1(cos)
    VORREL_STRIDA_EACH1(degrees)
    VORREL_STRIDA_EACH1(exp)
    VORREL_STRIDA_EACH1(floor)
    VORREL_STRIDA_EACH1(fract)
    VORREL_STRIDA_EACH1(log)
    VORREL_STRIDA_EACH1(radians)
    VORREL_STRIDA_EACH1(sign)
    VORREL_STRIDA_EACH1(sin)
    VORREL_STRIDA_EACH1(sqrt)
    VORREL_STRIDA_EACH1(tan)
#undef VORREL_STRIDA_EACH1

#define VORREL_STRIDA_EACH2(name)                                                                                      \
    template <glm::length_t N>                                                                                         \
    static Vec<N> name(const Vec<N>& a, const Vec<N>& b)                                                               \
    {                                                                                                                  \
        return each(a, b, [](float x, float y) { return name(x, y); });                                                \
    }                                                                                                                  \
    template <glm::length_t N>                                                                                         \
    static Vec<N> name(const Vec<N>& a, float b)                                                                       \
    {                                                                                                                  \
        return name(a, Vec<N>(b));                                                                                     \
    }
    VORREL_STRIDA_EACH2(atan)
    VORREL_STRIDA_EACH2(mod)
    VORREL_STRIDA_EACH2(pow)
    VORREL_STRIDA_EACH2(min)
    VORREL_STRIDA_EACH2(max)
    VORREL_STRIDA_EACH2(step)
#undef VORREL_STRIDA_EACH2

    template <glm::length_t N>
    static Vec<N> clamp(const Vec<N>& v, const Vec<N>& lo, const Vec<N>& hi)
    {
        // Bounds apply per component, so crossed bounds in one component do not affect the others.
        return each(v, lo, hi, [](float x, float l, float h) { return clamp(x, l, h); });
    }
    template <glm::length_t N>
    static Vec<N> clamp(const Vec<N>& v, float lo, float hi)
    {
        return clamp(v, Vec<N>(lo), Vec<N>(hi));
    }
    template <glm::length_t N>
    static Vec<N> mix(const Vec<N>& a, const Vec<N>& b, const Vec<N>& t)
    {
        // Each component has its own progress, so x can be at its start while y is at its end.
        return each(a, b, t, [](float x, float y, float p) { return mix(x, y, p); });
    }
    template <glm::length_t N>
    static Vec<N> mix(const Vec<N>& a, const Vec<N>& b, float t)
    {
        return mix(a, b, Vec<N>(t));
    }
    template <glm::length_t N>
    static Vec<N> smoothstep(const Vec<N>& from, const Vec<N>& to, const Vec<N>& p)
    {
        // The edges come before the progress, as in the scalar form, whereas clamp takes its value
        // first.
        return each(from, to, p, [](float f, float e, float x) { return smoothstep(f, e, x); });
    }
    template <glm::length_t N>
    static Vec<N> smoothstep(float from, float to, const Vec<N>& p)
    {
        return smoothstep(Vec<N>(from), Vec<N>(to), p);
    }

    template <glm::length_t N>
    static Vec<N> plus(const Vec<N>& a, const Vec<N>& b)
    {
        return a + b;
    }
    template <glm::length_t N>
    static Vec<N> plus(const Vec<N>& a, float b)
    {
        return a + b;
    }
    template <glm::length_t N>
    static Vec<N> plus(float a, const Vec<N>& b)
    {
        return a + b;
    }
    template <glm::length_t N>
    static Vec<N> minus(const Vec<N>& a, const Vec<N>& b)
    {
        return a - b;
    }
    template <glm::length_t N>
    static Vec<N> minus(const Vec<N>& a, float b)
    {
        return a - b;
    }
    template <glm::length_t N>
    static Vec<N> minus(float a, const Vec<N>& b)
    {
        // The scalar is the minuend in each component: minus(1, (0.25, 0.5)) is (0.75, 0.5).
        return a - b;
    }
    template <glm::length_t N>
    static Vec<N> multiply(const Vec<N>& a, const Vec<N>& b)
    {
        // Component by component, neither dot nor cross product: (1,2,3) and (4,5,6) give
        // (4,10,18).
        return a * b;
    }
    template <glm::length_t N>
    static Vec<N> multiply(const Vec<N>& a, float b)
    {
        return a * b;
    }
    template <glm::length_t N>
    static Vec<N> multiply(float a, const Vec<N>& b)
    {
        return a * b;
    }
    template <glm::length_t N>
    static Vec<N> div(const Vec<N>& a, const Vec<N>& b)
    {
        return a / b;
    }
    template <glm::length_t N>
    static Vec<N> div(const Vec<N>& a, float b)
    {
        return a / b;
    }
    template <glm::length_t N>
    static Vec<N> div(float a, const Vec<N>& b)
    {
        // The scalar is divided by each component: div(1, (2, 4)) is (0.5, 0.25).
        return a / b;
    }
};

} // namespace vorrel::strida
