#pragma once

#include "engine/math/color.h"
#include "engine/math/rotation.h"
#include "game/mechanisms/walking/geo_data.h"

#include <vector>

namespace vorrel {
class SceneObject;
}

namespace vorrel::strida {

/// The walking package's developer drawing, on the engine's debug lines: rings, arcs, cylinders and markers in a
/// frame of the caller's choosing, and bands and rings on the screen. Nothing is drawn while the lines are off.
/// Angles are radians and a count is a number of segments.
struct EngineEditorUtils {
    static inline Color color{1, 1, 1};
    static inline Mat4 matrix{1.0f}; ///< The frame of the local-frame helpers.

    static bool isShowing();
    static void line(const Vec3& from, const Vec3& to);

    // In pixels from the top left, drawn 0.5 m before the main camera.
    static void drawStrip(const std::vector<Vec2>& steps, const std::vector<Vec2>& steps2);
    static void line2D(const Vec2& from, const Vec2& to, float thickness);
    static void fillStripe2D(const Vec2& position, float r1, float r2, int stepsCount);
    static void fillArcStripe2D(const Vec2& position, float r1, float r2, int stepsCount, float from, float to);
    /// A 10-segment disc.
    static GeoData fillCircle2D(const Vec2& position, float r);

    // In the current frame
    static void circle3d(int count, float r1, float r2);
    static void arc3d(int count, float r, float from, float to);
    static void fillArc3d(int count, float r, float from, float to);
    static void cylinder(int count, float x1 = 0, float x2 = 1, float r1 = 0.5f, float r2 = 0.5f);
    static void diamond();
    static void arrow();

    // Posed: the frame is set, the shape drawn, and the frame put back to the identity.
    static void circle3d(const Vec3& position, const Quat& rotation, int count, float r1, float r2);
    static void circle3d(const Vec3& position, const Vec3& xAxis, const Vec3& yAxis, int count, float r1, float r2);
    static void arc3d(const Vec3& position, const Quat& rotation, int count, float r, float from, float to);
    static void cylinder(const Vec3& position, const Quat& rotation, int count, float x1, float x2, float r1, float r2);
    static void diamond(const Vec3& from, const Vec3& to);
    static void diamond(const Vec3& position, const Quat& rotation, float size);
    static void arrow(const Vec3& from, const Vec3& to);
    /// A wire sphere of three rings.
    static void wireSphere(const Vec3& centre, float radius);

    /// Destroys every child at once. With `undo` nothing is removed: outside an editor there is nothing to undo with.
    static void removeAllChildrenImmediate(SceneObject& object, bool undo);

private:
    static void posed(const Vec3& position, const Quat& rotation, const std::function<void()>& draw);
    static Vec3 onScreen(const Vec2& pixel);
};

} // namespace vorrel::strida
