#pragma once

#include "engine/math/bounds.h"

#include <vector>

namespace vorrel {

/// Vertices that lie together, so that a hit visits only those near it. In the mesh's own space.
struct DeformChunk {
    std::vector<int> vertexIndexes;
    Bounds chunkBounds;
};

/// Sorts the vertices into a grid of `cellsPerAxis` cubed boxes over `meshBounds`, and splits boxes that hold more
/// than `maxVertsPerChunk` until they do not, or until their vertices cannot be told apart. One cell or fewer gives
/// one chunk of every vertex.
std::vector<DeformChunk> BuildChunks(const std::vector<Vec3>& vertices, const Bounds& meshBounds, int cellsPerAxis,
                                     int maxVertsPerChunk);

} // namespace vorrel
