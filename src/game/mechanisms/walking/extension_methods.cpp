/*
 * Holds the longer vector and quaternion helpers, which keep no state between calls. The vector
 * ones mostly rescale by length, and the quaternion ones share norm, magnitude and imaginary. ln
 * and exp are the two halves of the quaternion pow.
 */
#include "game/mechanisms/walking/extension_methods.h"

#include "game/mechanisms/walking/bad_exception.h"
#include "game/mechanisms/walking/my_math.h"

#include <fmt/format.h>

namespace vorrel::strida {

Vec3 ExtensionMethods::pow(const Vec3& a, float x, float y, float z)
{
    return {MyMath::pow(a.x, x), MyMath::pow(a.y, y), MyMath::pow(a.z, z)};
}

Vec3 ExtensionMethods::limit(const Vec3& a, float max)
{
    const float len = Length(a);
    return len > max ? a * (max / len) : a;
}

Vec3 ExtensionMethods::minRadius(const Vec3& a, float max)
{
    const float len = Length(a);
    return len < max && len > 0.01f ? a * (max / len) : a;
}

// A vector no longer than 0.001 has no usable direction and comes back as it is, so the result can
// stay below min. With min 2 and max 4, length 8 is scaled by 0.5 and length 1 by 2.
Vec3 ExtensionMethods::clamp(const Vec3& a, float min, float max)
{
    const float len = Length(a);
    if (len > max)
        return a * (max / len);
    if (len < min && len > 0.001f)
        return a * (min / len);
    return a;
}

Vec3 ExtensionMethods::normalTo(const Vec3& a, const Vec3& axis)
{
    const Vec3 rest = a - axis * Dot(a, axis);
    // The negated test also catches NaN, for which any > is false.
    if (!(SquaredLength(rest) > 1e-5f))
        BadException::die("vector is parallel to its axis");
    return Normalized(rest);
}

Quat ExtensionMethods::normalizeWithFixedW(const Quat& q)
{
    if (q.w > 1 || q.w < -1)
        BadException::die(fmt::format("wrong w in {} ({})", ToText(q), q.w));
    // The imaginary part gets length sqrt(1 - w²), so that the whole has length 1: w = 0.6 gives
    // 0.8.
    const Vec3 axis = Normalized(imaginary(q)) * MyMath::sqrt(1 - q.w * q.w);
    return Quat(q.w, axis.x, axis.y, axis.z);
}

float ExtensionMethods::magnitude(const Quat& q)
{
    return MyMath::sqrt(norm(q));
}

Quat ExtensionMethods::nlerp(const Quat& from, const Quat& to, float blend)
{
    const float t = std::clamp(blend, 0.0f, 1.0f);
    // q and -q are the same rotation, so flipping the sign of `to` on a negative dot takes the
    // shorter arc.
    const float sign = glm::dot(from, to) < 0 ? -1.0f : 1.0f;
    const Quat mixed(from.w * (1 - t) + to.w * t * sign, from.x * (1 - t) + to.x * t * sign,
                     from.y * (1 - t) + to.y * t * sign, from.z * (1 - t) + to.z * t * sign);
    const float len = magnitude(mixed);
    return len > 0 ? scale(mixed, 1 / len) : Quat();
}

Quat ExtensionMethods::ln(const Quat& q)
{
    const float v = Length(imaginary(q));
    const float a = v > 1e-5f ? MyMath::atan(v, q.w) / v : 0.0f;
    // Half the log of the squared norm is the log of the length, without a square root.
    return Quat(0.5f * MyMath::log(norm(q)), q.x * a, q.y * a, q.z * a);
}

Quat ExtensionMethods::exp(const Quat& q)
{
    const float e = MyMath::exp(q.w);
    const float v = Length(imaginary(q));
    const float s = v >= 1e-5f ? e * MyMath::sin(v) / v : 0.0f;
    return Quat(e * MyMath::cos(v), q.x * s, q.y * s, q.z * s);
}

void ExtensionMethods::fillMatrix4(const Quat&, Mat4&)
{
    BadException::notImplemented();
}

void ExtensionMethods::setTranslation(Mat4&, const Vec3&)
{
    BadException::notImplemented();
}

std::string ToText(const Quat& q)
{
    return fmt::format("({:.5f}, {:.5f}, {:.5f}, {:.5f})", q.x, q.y, q.z, q.w);
}

} // namespace vorrel::strida
