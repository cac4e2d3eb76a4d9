#pragma once

#include "engine/math/color.h"
#include "engine/render/line_renderer.h"

#include <array>
#include <vector>

namespace vorrel {

/// A four-dimensional cube that turns in its x-w plane by real time, so that it goes on turning while the game is
/// paused, drawn as its 32 edges projected from a point of view in four dimensions.
class HyperCubeProjector : public Component {
public:
    float k = 16.0f;            ///< Scales the projection.
    Vec4 cameraRay{1, 0, 0, 1}; ///< n: the hyperplane projected onto is n . q = k |n|^2.
    Vec4 cubePosition{4, 0, 0, 0};
    std::vector<Ref<LineRenderer>> Lines; ///< 32, one an edge; a short list draws the edges it has.

    /// Vertex i has -1 where bit 3 - axis of i is set, else +1: vertex 0 is (1, 1, 1, 1).
    static Vec4 Vertex(int i);

    /// Where a vertex shows at turn t (radians), relative to the object.
    Vec3 Projection(const Vec4& vertex, float t) const;

    /// The edges as pairs of vertices, in the order of the lines.
    static const std::array<std::pair<int, int>, 32>& Edges();

    /// Draws the 32 edges between the shown vertices, in the order of `Edges`, one line each.
    void DrawHyperCube(const std::array<Vec3, 16>& shown);

    /// Gives the next line its two ends. The colour is the edge's group's; the lines keep their own look.
    void DrawLine(const Vec3& from, const Vec3& to, const Color& colour);

    int currentIndex = 0; ///< The line drawn next; it wraps after the 32nd, so each line always shows the same edge.

protected:
    void OnFrame() override;
};

} // namespace vorrel
