#pragma once

#include "engine/math/bounds.h"
#include "engine/math/color.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vorrel {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Color color;
    Vec2 uv;
    float glow = 0.0f;      ///< 0..1: how much it shines in its own colour, whatever the light.
    float nightGlow = 0.0f; ///< 0..1: how much it shines with lamplight once it is dark. Windows and street lamps.
};

/// Which bones carry a vertex. The weights add up to 1. Two are enough for a bend, and each bone more would cost every
/// skinned vertex of a crowd its look-ups when the drawing is done without a graphics card.
struct BoneWeights {
    std::array<std::uint8_t, 2> bones{};
    std::array<float, 2> weights{1.0f, 0.0f};
};

struct BlendShape {
    std::string name;
    std::vector<Vec3> offsets; ///< One for each vertex, at full weight.
};

/// Triangles in memory. The front of a triangle (a, b, c) faces along Cross(b - a, c - a).
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<BoneWeights> skin; ///< Empty, or one for each vertex.
    std::vector<Mat4> bindPoses;   ///< For each bone, from the mesh's space into the bone's at rest.
    std::vector<BlendShape> blendShapes;
    /// Boxes in the mesh's space that its surface closes round, every face of each drawn: nothing behind one shows
    /// through it. A copy whose vertices move must clear them.
    std::vector<Bounds> solids;
    Bounds bounds;
    std::uint32_t revision = 0; ///< The renderer uploads the mesh again when this changes.

    /// Call after filling or rewriting the lists.
    void Commit()
    {
        bounds = {};
        for (const Vertex& vertex : vertices)
            bounds.Include(vertex.position);
        ++revision;
    }

    int TriangleCount() const { return int(indices.size() / 3); }
};

/// Meshes are shared. To change one at run time, copy it and keep a `std::shared_ptr<Mesh>` to the copy.
using MeshPtr = std::shared_ptr<const Mesh>;

} // namespace vorrel
