/*
 * Grows an axis-aligned box around points and other boxes, and tests it against them. An empty box
 * has its min above its max, so the first Include replaces both without a special case.
 */
#pragma once

#include "engine/math/vector.h"

#include <limits>

namespace vorrel {

/// An axis-aligned box. It starts empty.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    static Bounds Around(const Vec3& centre, const Vec3& size) { return {centre - size * 0.5f, centre + size * 0.5f}; }

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Centre() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    Vec3 ClosestPoint(const Vec3& point) const { return glm::clamp(point, min, max); }
    // An empty box is ruled out first, because clamping needs min to be no greater than max.
    bool Contains(const Vec3& point) const { return !IsEmpty() && ClosestPoint(point) == point; }

    bool Intersects(const Bounds& other) const
    {
        // Boxes that merely touch count as intersecting.
        return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
    }

    void Include(const Vec3& point) { Include(Bounds{point, point}); }

    void Include(const Bounds& other)
    {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    /// The box around this one after it has been moved, turned and scaled.
    Bounds Transformed(const Mat4& matrix) const
    {
        // The size of an empty box would overflow to minus infinity below.
        if (IsEmpty())
            return {};
        // Absolute values add up the reach of each axis whatever its sign: a size of (4, 1, 2)
        // turned 90 degrees about Y becomes (2, 1, 4).
        const glm::mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
        return Around(Vec3(matrix * Vec4(Centre(), 1.0f)), reach * Size());
    }
};

} // namespace vorrel
