#pragma once

#include "engine/math/vector.h"

#include <string>
#include <vector>

namespace vorrel {

/// The solid of one limb, in its bone's space.
struct LimbShape {
    enum class Kind { Capsule, Sphere, Box };

    Kind kind = Kind::Sphere;
    Vec3 centre;
    Vec3 reach; ///< Capsule: from the centre to the middle of a cap. Box: half of its size.
    float radius = 0.0f;

    /// `from` and `to` are the middles of the two caps.
    static LimbShape Capsule(const Vec3& from, const Vec3& to, float radius)
    {
        return {Kind::Capsule, (from + to) * 0.5f, (to - from) * 0.5f, radius};
    }
    static LimbShape Sphere(const Vec3& centre, float radius) { return {Kind::Sphere, centre, {}, radius}; }
    static LimbShape Box(const Vec3& centre, const Vec3& size) { return {Kind::Box, centre, size * 0.5f}; }
};

/// One rigid part of a ragdoll. It is jointed to its parent at its bone's origin, and twists about the line from there
/// to the middle of its shape.
struct LimbDescription {
    std::string bone;
    std::string parent; ///< The bone of an earlier limb; empty for the pelvis. Bones in between stay as they are.
    LimbShape shape;
    float mass = 1.0f;        ///< In kilograms. Joints hold best when neighbours are within a factor of five.
    float swingLimit = 45.0f; ///< In degrees either way from the rest pose.
    float twistLimit = 20.0f;
};

/// What a skeleton is like when it goes limp.
struct RagdollDescription {
    std::vector<LimbDescription> limbs; ///< The pelvis first, and parents before their children.
};

} // namespace vorrel
