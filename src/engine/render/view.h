#pragma once

#include "engine/math/bounds.h"

#include <array>

namespace vorrel {

class Camera;

/// The space that a projection shows.
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Mat4& worldToClip);

    /// May say yes for a box just outside a corner.
    bool Touches(const Bounds& box) const { return TouchesSwept(box, {}); }

    /// The same for all the space that the box passes through when it is moved by `sweep`.
    bool TouchesSwept(const Bounds& box, const Vec3& sweep) const;

private:
    std::array<Vec4, 6> planes; ///< Facing inwards.
};

/// What a camera sees at this moment.
struct View {
    explicit View(const Camera& camera);

    /// How many screen pixels a metre covers at that distance.
    float PixelsPerMetre(float distance) const;

    Vec3 position;
    Vec3 right;
    Vec3 up;
    Vec3 forward;
    Vec4 rectangle; ///< x, y, width and height in pixels from the top left of the screen.
    bool isOrthographic;
    Mat4 projection;
    Mat4 worldToClip;
    Frustum frustum;
};

} // namespace vorrel
