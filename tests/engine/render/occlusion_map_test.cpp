/*
 * Compares an OcclusionMap with exact line tests against the same solids. The map may call a
 * covered box visible, which only costs drawing, but must not call a box hidden when part of it
 * shows. A random test looks for such a box, and the hand-made cases pin down edges, gaps, depth
 * order and the views in which nothing may be hidden.
 */
#include "engine/render/occlusion_map.h"

#include "engine/math/rotation.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "support/test_world.h"

#include <random>

namespace vorrel {
namespace {

/// A solid in the world: a box in the space of a pose.
struct Solid {
    Bounds box;
    Mat4 pose;
    // Worked out once from the pose, which must therefore be declared before it and be invertible.
    // Changing the pose afterwards leaves this stale.
    Mat4 toBox = glm::inverse(pose);
};

/// Whether the line from `eye` to `point` passes through a solid before it gets there.
bool IsBlocked(const Vec3& eye, const Vec3& point, const std::vector<Solid>& solids)
{
    return std::ranges::any_of(solids, [&](const Solid& solid) {
        const Vec3 from(solid.toBox * Vec4(eye, 1.0f));
        const Vec3 to(solid.toBox * Vec4(point, 1.0f));
        // Shares of the way from the eye at 0 to the point at 1, narrowed by each pair of faces in
        // turn. For a wall from z = 20 to 22 and a point straight ahead at 40, they end at 0.5 and
        // 0.55.
        float enter = 0.0f;
        float exit = 1.0f;
        for (int axis = 0; axis < 3; ++axis) {
            const float along = to[axis] - from[axis];
            // A line parallel to these faces never crosses them, and dividing by zero is avoided:
            // it either misses the box or is not limited on this axis.
            if (along == 0.0f) {
                if (from[axis] < solid.box.min[axis] || from[axis] > solid.box.max[axis])
                    return false;
                continue;
            }
            const float first = (solid.box.min[axis] - from[axis]) / along;
            const float second = (solid.box.max[axis] - from[axis]) / along;
            enter = std::max(enter, std::min(first, second));
            exit = std::min(exit, std::max(first, second));
        }
        // Strict, so a line that only grazes an edge, or a point on the solid's own near face, is
        // not blocked.
        return enter < exit;
    });
}

/// Points over every face of the box, its edges and corners included.
std::vector<Vec3> SurfacePoints(const Bounds& box, int steps = 5)
{
    std::vector<Vec3> points;
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {0.0f, 1.0f}) {
            for (int i = 0; i <= steps; ++i) {
                for (int j = 0; j <= steps; ++j) {
                    Vec3 share;
                    // One axis is held at a face while the other two run over a grid. With 5 steps
                    // that makes 6 faces of 36 points, those on edges repeated.
                    share[axis] = side;
                    share[(axis + 1) % 3] = float(i) / float(steps);
                    share[(axis + 2) % 3] = float(j) / float(steps);
                    points.push_back(box.min + share * box.Size());
                }
            }
        }
    }
    return points;
}

/// A camera at the origin looking along +Z, in a window of the game's shape.
class Occlusion : public testing::Test {
protected:
    Occlusion()
    {
        Screen().width = 1280;
        Screen().height = 720;
    }

    OcclusionMap Map(const std::vector<Solid>& solids) const
    {
        // The view is taken from the camera at this moment, so a test must change the camera
        // before it calls Map.
        OcclusionMap map{View(camera)};
        for (const Solid& solid : solids)
            map.AddSolid(solid.box, solid.pose);
        return map;
    }

    // Declared before the camera, since members are built in this order and the camera's object
    // needs a world.
    TestWorld world;
    Camera& camera = NewObject("camera").Add<Camera>();
};

TEST_F(Occlusion, NothingThatAnyRayReachesPastTheSolidsIsCountedHidden)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const auto between = [&](float low, float high) { return low + (high - low) * unit(random); };
    int hidden = 0;
    int tested = 0;
    for (int scene = 0; scene < 12; ++scene) {
        std::vector<Solid> solids;
        for (int i = 0; i < 12; ++i) {
            const Vec3 size(between(2, 12), between(2, 20), between(2, 12));
            const Vec3 place(between(-30, 30), between(-8, 4), between(8, 60));
            const Quat turn = Yaw(between(0, 360)) * AngleAxis(between(-10, 10), axis::right);
            solids.push_back({Bounds::Around({}, size), Compose(place, turn, Vec3(between(0.5f, 1.5f)))});
        }
        const OcclusionMap map = Map(solids);
        const View view(camera);
        for (int i = 0; i < 300; ++i) {
            const Vec3 size(between(0.1f, 3), between(0.1f, 3), between(0.1f, 3));
            const Bounds box = Bounds::Around({between(-50, 50), between(-10, 10), between(2, 100)}, size);
            // Only boxes called hidden are checked, as a missed chance to hide is no error. The
            // count at the end catches a map that hides too little.
            if (!map.Hides(box))
                continue;
            ++hidden;
            for (const Vec3& point : SurfacePoints(box)) {
                const Vec4 clip = view.worldToClip * Vec4(point, 1.0f);
                // Also skips points behind the camera, whose w is negative and so less than any
                // absolute value.
                if (glm::any(glm::greaterThan(glm::abs(Vec2(clip)), Vec2(clip.w))))
                    continue; // Out of the picture.
                ++tested;
                ASSERT_TRUE(IsBlocked(camera.Object().Position(), point, solids))
                    << "scene " << scene << ": a box at " << testing::PrintToString(box.Centre()) << " shows at "
                    << testing::PrintToString(point);
            }
        }
    }
    EXPECT_GT(hidden, 300) << "the map should hide much of what stands behind the solids";
    EXPECT_GT(tested, 0);
}

TEST_F(Occlusion, ABoxIsHiddenOnlyWhollyBehindTheSolids)
{
    // Two walls 20 m ahead, with a gap of 0.4 m between them: a few pixels of a window 1280 wide.
    const Solid left{Bounds{{-10, -5, 20}, {-0.2f, 5, 22}}, Mat4(1.0f)};
    const Solid right{Bounds{{0.2f, -5, 20}, {10, 5, 22}}, Mat4(1.0f)};
    const OcclusionMap map = Map({left, right});
    // Seen from the origin, the wall's top at 5 and edge at -10 cover up to 10 and -20 at a depth
    // of 40, and those two boxes straddle these limits. The gap shows a strip about 1.1 m wide at
    // 60, so the box of 0.3 m there is in plain view.
    const struct {
        const char* name;
        Bounds box;
        bool isHidden;
    } cases[] = {
        {"behind the left wall", Bounds::Around({-4, 0, 40}, Vec3(1)), true},
        {"behind both, across the gap at a distance", Bounds::Around({0, 0, 60}, {0.3f, 1, 1}), false},
        {"peeking past the wall's top", Bounds::Around({-4, 10.3f, 40}, Vec3(1)), false},
        {"peeking past its outer edge", Bounds::Around({-20, 0, 40}, Vec3(1)), false},
        {"in front of the wall", Bounds::Around({-4, 0, 15}, Vec3(1)), false},
        {"partly in front of the wall", Bounds::Around({-4, 0, 20}, Vec3(1)), false},
        {"just behind the wall", Bounds::Around({-4, 0, 22.6f}, Vec3(1)), true},
    };
    for (const auto& [name, box, isHidden] : cases)
        EXPECT_EQ(map.Hides(box), isHidden) << name;
}

TEST_F(Occlusion, ASolidThatReachesTheCameraOrAFlatViewHidesNothing)
{
    const Bounds behind = Bounds::Around({0, 0, 40}, Vec3(1));
    EXPECT_FALSE(Map({{Bounds{{-10, -10, -1}, {10, 10, 20}}, Mat4(1.0f)}}).Hides(behind)) << "round the camera";
    EXPECT_FALSE(Map({{Bounds{{-10, -10, 0.1f}, {10, 10, 20}}, Mat4(1.0f)}}).Hides(behind)) << "cut by its plane";
    EXPECT_TRUE(Map({{Bounds{{-10, -10, 5}, {10, 10, 20}}, Mat4(1.0f)}}).Hides(behind));

    // The same solid hid the box just above, so the projection alone makes the difference.
    camera.isOrthographic = true;
    EXPECT_FALSE(Map({{Bounds{{-10, -10, 5}, {10, 10, 20}}, Mat4(1.0f)}}).Hides(behind));
}

} // namespace
} // namespace vorrel
