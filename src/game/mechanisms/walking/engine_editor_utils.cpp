/*
 * Builds wire shapes out of single segments that all go through line(), where the on/off check,
 * the shared matrix and the shared color apply. Local shapes are written once around the origin;
 * their posed versions set matrix, draw and reset it. Screen shapes are turned into world points
 * by onScreen and so need an identity matrix while they draw. Because matrix and color are static,
 * a setting stays in force for later calls until something changes it.
 */
#include "game/mechanisms/walking/engine_editor_utils.h"

#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/mechanisms/walking/mutil.h"

#include <cmath>
#include <functional>

namespace vorrel::strida {
namespace {

/// How far before the camera screen-space shapes are drawn, in metres.
constexpr float screenDepth = 0.5f;

Vec3 OnCircle(float angle, float r1, float r2)
{
    return {std::cos(angle) * r1, 0, std::sin(angle) * r2};
}

} // namespace

bool EngineEditorUtils::isShowing()
{
    return World::Get<DebugLines>().isOn;
}

void EngineEditorUtils::line(const Vec3& from, const Vec3& to)
{
    if (isShowing())
        World::Get<DebugLines>().Add(Vec3(matrix * Vec4(from, 1)), Vec3(matrix * Vec4(to, 1)), color);
}

Vec3 EngineEditorUtils::onScreen(const Vec2& pixel)
{
    const Camera* camera = Camera::Main();
    // Without a main camera each pixel maps to the origin, so screen shapes shrink to a point.
    if (!camera)
        return {};
    const Ray ray = camera->ScreenToRay(pixel);
    return ray.origin + Normalized(ray.direction) * screenDepth;
}

void EngineEditorUtils::drawStrip(const std::vector<Vec2>& steps, const std::vector<Vec2>& steps2)
{
    // The points are already in world space, so the caller's frame must not be applied to them; it
    // is put back at the end.
    const Mat4 kept = std::exchange(matrix, Mat4(1.0f));
    for (std::size_t i = 0; i < steps.size() && i < steps2.size(); ++i) {
        // Each step draws one rung between the two edges, and from the second step on both edges
        // are joined to the step before. Steps beyond the shorter list are ignored.
        line(onScreen(steps[i]), onScreen(steps2[i]));
        if (i > 0) {
            line(onScreen(steps[i - 1]), onScreen(steps[i]));
            line(onScreen(steps2[i - 1]), onScreen(steps2[i]));
        }
    }
    matrix = kept;
}

void EngineEditorUtils::line2D(const Vec2& from, const Vec2& to, float thickness)
{
    const Vec2 along = to - from;
    const float length = std::sqrt(along.x * along.x + along.y * along.y);
    // Half the thickness goes to either side: from (0, 0) to (10, 0) with thickness 4, across is
    // (0, 2) and the band runs from y -2 to 2. A zero length cannot be divided by, so across is
    // then zero.
    const Vec2 across = length > 0 ? Vec2(-along.y, along.x) / length * (thickness / 2) : Vec2();
    drawStrip({from - across, to - across}, {from + across, to + across});
}

void EngineEditorUtils::fillStripe2D(const Vec2& position, float r1, float r2, int stepsCount)
{
    fillArcStripe2D(position, r1, r2, stepsCount, 0, 2 * 3.1415927f);
}

void EngineEditorUtils::fillArcStripe2D(const Vec2& position, float r1, float r2, int stepsCount, float from, float to)
{
    std::vector<Vec2> inner;
    std::vector<Vec2> outer;
    // One point more than stepsCount, so that both ends are included; over a full turn the last
    // point falls on the first and closes the ring. stepsCount must be above 0, as it divides.
    for (int i = 0; i <= stepsCount; ++i) {
        const float angle = from + (to - from) * float(i) / float(stepsCount);
        const Vec2 way(std::cos(angle), std::sin(angle));
        inner.push_back(position + way * r1);
        outer.push_back(position + way * r2);
    }
    drawStrip(inner, outer);
}

GeoData EngineEditorUtils::fillCircle2D(const Vec2& position, float r)
{
    constexpr int segments = 10;
    GeoData disc;
    const Vec3 centre = onScreen(position);
    const Camera* camera = Camera::Main();
    const Vec3 facing = camera ? -camera->Object().Forward() : axis::back;
    for (int i = 0; i < segments; ++i) {
        const float a = 2 * 3.1415927f * float(i) / segments;
        const float b = 2 * 3.1415927f * float(i + 1) / segments;
        const Vec3 p = onScreen(position + Vec2(std::cos(a), std::sin(a)) * r);
        const Vec3 q = onScreen(position + Vec2(std::cos(b), std::sin(b)) * r);
        // The triangles are collected even while the lines are off; only the drawn rim depends on
        // isShowing.
        disc.addTriangle(centre, p, q, facing);
        const Mat4 kept = std::exchange(matrix, Mat4(1.0f));
        line(p, q);
        matrix = kept;
    }
    return disc;
}

void EngineEditorUtils::circle3d(int count, float r1, float r2)
{
    for (int i = 0; i < count; ++i) {
        const float a = 2 * 3.1415927f * float(i) / float(count);
        const float b = 2 * 3.1415927f * float(i + 1) / float(count);
        line(OnCircle(a, r1, r2), OnCircle(b, r1, r2));
    }
}

void EngineEditorUtils::arc3d(int count, float r, float from, float to)
{
    for (int i = 0; i < count; ++i) {
        const float a = from + (to - from) * float(i) / float(count);
        const float b = from + (to - from) * float(i + 1) / float(count);
        line(OnCircle(a, r, r), OnCircle(b, r, r));
    }
}

void EngineEditorUtils::fillArc3d(int count, float r, float from, float to)
{
    arc3d(count, r, from, to);
    // An arc of count segments has count + 1 ends, and each gets a spoke from the centre.
    for (int i = 0; i <= count; ++i)
        line({}, OnCircle(from + (to - from) * float(i) / float(count), r, r));
}

void EngineEditorUtils::cylinder(int count, float x1, float x2, float r1, float r2)
{
    for (int i = 0; i < count; ++i) {
        const float a = 2 * 3.1415927f * float(i) / float(count);
        const float b = 2 * 3.1415927f * float(i + 1) / float(count);
        const Vec3 pa(0, std::cos(a), std::sin(a));
        const Vec3 pb(0, std::cos(b), std::sin(b));
        // Each segment draws a piece of both end rings and one side line. The axis is X, and
        // unequal radii give a cone.
        line(Vec3(x1, 0, 0) + pa * r1, Vec3(x1, 0, 0) + pb * r1);
        line(Vec3(x2, 0, 0) + pa * r2, Vec3(x2, 0, 0) + pb * r2);
        line(Vec3(x1, 0, 0) + pa * r1, Vec3(x2, 0, 0) + pa * r2);
    }
}

void EngineEditorUtils::diamond()
{
    constexpr float w = 0.2f;
    const Vec3 tip{1, 0, 0};
    const Vec3 waist{0.5f, 0, 0};
    // Runs from the origin out to a waist 0.2 off the axis at half length, then in to the tip at
    // 1.
    for (const Vec3& side : {Vec3(0, w, 0), Vec3(0, -w, 0), Vec3(0, 0, w), Vec3(0, 0, -w)}) {
        line({}, waist + side);
        line(waist + side, tip);
    }
}

void EngineEditorUtils::arrow()
{
    constexpr float head = 0.2f;
    line({}, {1, 0, 0});
    // Four barbs run from the tip back to x 0.8, each ending 0.1 off the axis.
    for (const Vec3& side : {Vec3(0, head, 0), Vec3(0, -head, 0), Vec3(0, 0, head), Vec3(0, 0, -head)})
        line({1, 0, 0}, Vec3(1 - head, 0, 0) + side * 0.5f);
}

void EngineEditorUtils::posed(const Vec3& position, const Quat& rotation, const std::function<void()>& draw)
{
    matrix = Compose(position, rotation);
    draw();
    // Reset to the identity, not to the earlier matrix, so a caller with its own frame has to set
    // it again after a posed call.
    matrix = Mat4(1.0f);
}

void EngineEditorUtils::circle3d(const Vec3& position, const Quat& rotation, int count, float r1, float r2)
{
    posed(position, rotation, [&] { circle3d(count, r1, r2); });
}

void EngineEditorUtils::circle3d(const Vec3& position, const Vec3& xAxis, const Vec3& yAxis, int count, float r1,
                                 float r2)
{
    circle3d(position, MUtil::qToAxesXY(xAxis, yAxis), count, r1, r2);
}

void EngineEditorUtils::arc3d(const Vec3& position, const Quat& rotation, int count, float r, float from, float to)
{
    posed(position, rotation, [&] { arc3d(count, r, from, to); });
}

void EngineEditorUtils::cylinder(const Vec3& position, const Quat& rotation, int count, float x1, float x2, float r1,
                                 float r2)
{
    posed(position, rotation, [&] { cylinder(count, x1, x2, r1, r2); });
}

void EngineEditorUtils::diamond(const Vec3& from, const Vec3& to)
{
    const float length = Distance(from, to);
    const Quat along = MUtil::qToAxesXY(to - from, axis::up);
    // The shape has length 1 along X, so scaling by the distance makes it span the gap and widens
    // it in step: over 5 m the waist stands 1 m off the axis.
    matrix = Compose(from, along, Vec3(length));
    diamond();
    matrix = Mat4(1.0f);
}

void EngineEditorUtils::diamond(const Vec3& position, const Quat& rotation, float size)
{
    matrix = Compose(position, rotation, Vec3(size));
    diamond();
    matrix = Mat4(1.0f);
}

void EngineEditorUtils::arrow(const Vec3& from, const Vec3& to)
{
    const float length = Distance(from, to);
    matrix = Compose(from, MUtil::qToAxesXY(to - from, axis::up), Vec3(length));
    arrow();
    matrix = Mat4(1.0f);
}

void EngineEditorUtils::wireSphere(const Vec3& centre, float radius)
{
    // The unturned ring lies in the XZ plane; the quarter turns about X and Z add the XY and YZ
    // planes.
    for (const Quat& turn : {Quat(), Euler(90, 0, 0), Euler(0, 0, 90)})
        circle3d(centre, turn, 16, radius, radius);
}

void EngineEditorUtils::removeAllChildrenImmediate(SceneObject& object, bool undo)
{
    if (undo)
        return;
    // Looping over a copy keeps the walk valid if the child list changes on the way.
    for (SceneObject* child : std::vector<SceneObject*>(object.Children())) {
        child->SetActive(false); // Gone from this moment; the object itself goes at the end of the frame.
        child->DestroyLater();
    }
}

} // namespace vorrel::strida
