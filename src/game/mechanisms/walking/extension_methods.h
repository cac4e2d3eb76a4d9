/*
 * Gathers stateless vector and quaternion arithmetic under one set of names, largely thin wrappers
 * over the engine's operators, with the longer bodies kept out of line. Several helpers build on
 * others here: the centred forms of limit and clamp shift to the centre and back, and the
 * quaternion pow goes through ln, scale and exp. Quat's constructor takes w first, while the text
 * form lists it last. The two list helpers return references into the caller's vector.
 */
#pragma once

#include "engine/math/rotation.h"

#include <vector>

namespace vorrel::strida {

/// Vector and quaternion helpers of the walking package. Normalising a vector no longer than 1e-5 gives zero.
struct ExtensionMethods {
    // Vectors
    static float length(const Vec3& a) { return Length(a); }
    static float dist(const Vec3& a, const Vec3& b) { return Distance(a, b); }
    static float dot(const Vec3& a, const Vec3& b) { return Dot(a, b); }
    static float scalarProduct(const Vec3& a, const Vec3& b) { return Dot(a, b); }
    static Vec3 crossProduct(const Vec3& a, const Vec3& b)
    {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static Vec3 add(const Vec3& a, const Vec3& b) { return a + b; }
    static Vec3 add(const Vec3& a, float x, float y, float z) { return a + Vec3(x, y, z); }
    static Vec3 sub(const Vec3& a, const Vec3& b) { return a - b; }
    static Vec3 sub(const Vec3& a, float x, float y, float z) { return a - Vec3(x, y, z); }
    static Vec3 mul(const Vec3& a, float s) { return a * s; }
    // Multiplies by the reciprocal, so s must not be zero.
    static Vec3 div(const Vec3& a, float s) { return a * (1 / s); }
    static Vec3 mul(const Vec3& a, const Vec3& b) { return a * b; }
    static Vec3 mul(const Vec3& a, float x, float y, float z) { return a * Vec3(x, y, z); }
    static Vec3 div(const Vec3& a, const Vec3& b) { return a / b; }
    static Vec3 pow(const Vec3& a, float x, float y, float z);
    // Progress is not clamped: between 0 and 10, a progress of 1.5 gives 15.
    static Vec3 mix(const Vec3& a, const Vec3& b, float progress) { return a + (b - a) * progress; }
    static Vec3 normalized(const Vec3& a) { return Normalized(a); }
    // A vector too short to normalise stays zero whatever newLen is.
    static Vec3 normalized(const Vec3& a, float newLen) { return Normalized(a) * newLen; }
    static Vec3 limit(const Vec3& a, float max);
    static Vec3 limit(const Vec3& a, const Vec3& center, float max) { return center + limit(a - center, max); }
    static Vec3 minRadius(const Vec3& a, float max);
    static Vec3 clamp(const Vec3& a, float min, float max);
    static Vec3 clampAround(const Vec3& a, const Vec3& center, float min, float max)
    {
        return center + clamp(a - center, min, max);
    }
    // The axis must have unit length, here and in the next three methods; the X and Y parts then
    // add up to `a`. For a = (3, 4, 0) and axis (1, 0, 0) they are (3, 0, 0) and (0, 4, 0).
    static Vec3 getXForHorizontalAxis(const Vec3& a, const Vec3& axis) { return axis * Dot(a, axis); }
    static Vec3 getYForHorizontalAxis(const Vec3& a, const Vec3& axis) { return a - axis * Dot(a, axis); }
    // With a plane's normal the roles swap: X is what lies in the plane, Y what lies along the
    // normal.
    static Vec3 getXForVerticalAxis(const Vec3& a, const Vec3& normal) { return a - normal * Dot(a, normal); }
    static Vec3 getYForVerticalAxis(const Vec3& a, const Vec3& normal) { return normal * Dot(a, normal); }
    /// Raises BadException when `a` is parallel to the axis.
    static Vec3 normalTo(const Vec3& a, const Vec3& axis);
    static Vec2 getXy(const Vec3& v) { return {v.x, v.y}; }
    static Vec2 getXz(const Vec3& v) { return {v.x, v.z}; }
    static Vec3 withY(const Vec2& p, float y) { return {p.x, y, p.y}; }
    static Vec3 withZ(const Vec2& p, float z) { return {p.x, p.y, z}; }
    // Takes the vector by value, so the caller's own stays unchanged.
    static Vec3 withSetX(Vec3 v, float x) { return v.x = x, v; }
    static Vec3 withSetY(Vec3 v, float y) { return v.y = y, v; }
    static Vec3 withSetZ(Vec3 v, float z) { return v.z = z, v; }

    // Quaternions, (x, y, z, w)
    static Quat conjug(const Quat& q) { return Quat(q.w, -q.x, -q.y, -q.z); }
    static Quat mul(const Quat& a, const Quat& b) { return a * b; }
    static Vec3 rotate(const Quat& q, const Vec3& v) { return q * v; }
    /// The rotation that, applied after `from`, gives `q`: from · result = q.
    static Quat rotSub(const Quat& q, const Quat& from) { return conjug(from) * q; }
    // The difference on the other side: for a unit `from`, result · from = q.
    static Quat rotSubDeprecated(const Quat& q, const Quat& from) { return q * conjug(from); }
    static Quat scale(const Quat& q, float s) { return Quat(q.w * s, q.x * s, q.y * s, q.z * s); }
    static Quat withSetW(Quat q, float w) { return q.w = w, q; }
    /// Keeps the axis and sets the angle to 2·acos(w). Raises BadException for |w| > 1.
    static Quat normalizeWithFixedW(const Quat& q);
    static Quat normalizeWithFixedW(const Quat& q, float w) { return normalizeWithFixedW(withSetW(q, w)); }
    static Vec3 imaginary(const Quat& q) { return {q.x, q.y, q.z}; }
    static float magnitude(const Quat& q);
    static float norm(const Quat& q) { return q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w; }
    // Divides by the magnitude without a zero test, so q must not be zero.
    static Quat normalized(const Quat& q) { return scale(q, 1 / magnitude(q)); }
    /// Normalised linear blend along the shorter way; the blend is clamped to [0, 1].
    static Quat nlerp(const Quat& from, const Quat& to, float blend);
    static Quat ln(const Quat& q);
    static Quat exp(const Quat& q);
    // Raises a rotation to a power by scaling its logarithm: for a unit q that turns 90 degrees, n
    // = 0.5 gives 45 degrees.
    static Quat pow(const Quat& q, float n) { return exp(scale(ln(q), n)); }
    [[noreturn]] static void fillMatrix4(const Quat& q, Mat4& target);
    [[noreturn]] static void setTranslation(Mat4& matrix, const Vec3& translation);

    // Lists
    template <class T>
    static T& car(std::vector<T>& list)
    {
        // at() throws std::out_of_range on an empty list. The reference becomes invalid once the
        // vector reallocates.
        return list.at(0);
    }
    template <class T>
    static T& cadr(std::vector<T>& list)
    {
        return list.at(1);
    }
};

/// The text of a quaternion in messages: (x, y, z, w).
std::string ToText(const Quat& q);

} // namespace vorrel::strida
