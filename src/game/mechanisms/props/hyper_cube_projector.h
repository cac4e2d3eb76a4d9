#pragma once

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

protected:
    void OnFrame() override;
};

} // namespace vorrel
