/*
 * Turns a camera into the matrices, pixel rectangle and six planes used for culling and sizing.
 * The View constructor builds each from the one before: rectangle, projection, `worldToClip`,
 * frustum.
 */
#include "engine/render/view.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

namespace vorrel {
namespace {

Mat4 Projection(const Camera& camera, float aspect)
{
    if (!camera.isOrthographic)
        return glm::perspectiveLH_NO(Radians(camera.fieldOfView), aspect, camera.nearPlane, camera.farPlane);
    const Vec2 half = Vec2(aspect, 1.0f) * camera.orthographicSize;
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, camera.nearPlane, camera.farPlane);
}

} // namespace

Frustum::Frustum(const Mat4& worldToClip)
{
    // GLM stores columns; transposing makes `rows[i]` a row.
    const Mat4 rows = glm::transpose(worldToClip);
    // A point is inside where -w <= x, y, z <= w, and each sum or difference is one of those
    // tests. The planes are not normalised, so only the sign of a result counts.
    planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[2],
              rows[3] + rows[1], rows[3] - rows[1], rows[3] - rows[2]};
}

bool Frustum::TouchesSwept(const Bounds& box, const Vec3& sweep) const
{
    const Vec3 centre = box.Centre();
    const Vec3 half = box.Size() * 0.5f;
    return std::ranges::all_of(planes, [&](const Vec4& plane) {
        const Vec3 normal(plane);
        // Tests the corner farthest along the normal. With normal x, centre -3, half 1 and sweep 5
        // this gives 3, so the box stays; unswept it gives -2.
        return Dot(normal, centre) + plane.w + Dot(glm::abs(normal), half) + std::max(Dot(normal, sweep), 0.0f) >= 0.0f;
    });
}

View::View(const Camera& camera)
    : position(camera.Object().Position()), right(camera.Object().Right()), up(camera.Object().Up()),
      forward(camera.Object().Forward()), isOrthographic(camera.isOrthographic)
{
    const Vec2 screen = Screen().Size();
    // At least one pixel each way, so the aspect never divides by zero.
    rectangle = glm::max(camera.viewport * Vec4(screen, screen), Vec4(0.0f, 0.0f, 1.0f, 1.0f));
    projection = Projection(camera, rectangle.z / rectangle.w);
    worldToClip = projection * glm::translate(glm::mat4_cast(Inverse(camera.Object().Rotation())), -position);
    frustum = Frustum(worldToClip);
}

float View::PixelsPerMetre(float distance) const
{
    const float atOneMetre = projection[1][1] * rectangle.w * 0.5f;
    return isOrthographic ? atOneMetre : atOneMetre / std::max(distance, negligibleLength);
}

} // namespace vorrel
