/*
 * Groups a mesh's vertex indexes into boxes so that a dent can skip distant ones. BuildChunks
 * hands each vertex to the first grid cell that contains it, drops empty cells, and passes crowded
 * ones to Split, which halves them recursively along their longest side.
 */
#include "game/vehicles/deform/deform_chunk.h"

#include <numeric>

namespace vorrel {
namespace {

constexpr float grownBounds = 1.01f;
constexpr float halfShare = 1.0f / 1.8f; ///< Of the parent's length: the halves overlap a little.

/// Coincident vertices can never be split apart, however often their box is halved.
constexpr int deepestSplit = 24;

int LongestAxis(const Vec3& size)
{
    int longest = 0;
    for (int axisIndex = 1; axisIndex < 3; ++axisIndex) {
        if (size[axisIndex] > size[longest])
            longest = axisIndex;
    }
    return longest;
}

// Appends the finished halves to `pieces`. With a length of 9, each half is 5 long and centred
// 2.25 from the middle, so one spans -0.25 to 4.75 and the other -4.75 to 0.25.
void Split(const DeformChunk& chunk, const std::vector<Vec3>& vertices, int maxVerts, int depth,
           std::vector<DeformChunk>& pieces)
{
    const int axisIndex = LongestAxis(chunk.chunkBounds.Size());
    const float length = chunk.chunkBounds.Size()[axisIndex];
    Vec3 size = chunk.chunkBounds.Size();
    size[axisIndex] = length * halfShare;
    Vec3 offset{};
    offset[axisIndex] = length / 4.0f;
    DeformChunk halves[2]{{{}, Bounds::Around(chunk.chunkBounds.Centre() + offset, size)},
                          {{}, Bounds::Around(chunk.chunkBounds.Centre() - offset, size)}};
    // The first half takes what lies in the overlap and the second takes the rest untested, so
    // each index lands in exactly one half.
    for (int index : chunk.vertexIndexes)
        halves[halves[0].chunkBounds.Contains(vertices[size_t(index)]) ? 0 : 1].vertexIndexes.push_back(index);

    for (DeformChunk& half : halves) {
        if (half.vertexIndexes.empty())
            continue;
        if (int(half.vertexIndexes.size()) > maxVerts && depth < deepestSplit)
            Split(half, vertices, maxVerts, depth + 1, pieces);
        else
            pieces.push_back(std::move(half));
    }
}

} // namespace

std::vector<DeformChunk> BuildChunks(const std::vector<Vec3>& vertices, const Bounds& meshBounds, int cellsPerAxis,
                                     int maxVertsPerChunk)
{
    std::vector<DeformChunk> chunks;
    if (cellsPerAxis <= 1) {
        DeformChunk whole{{}, meshBounds};
        for (int index = 0; index < int(vertices.size()); ++index)
            whole.vertexIndexes.push_back(index);
        chunks.push_back(std::move(whole));
        return chunks;
    }

    // The slight growth keeps vertices on the mesh's outer faces from falling outside the grid
    // through rounding.
    const Vec3 size = meshBounds.Size() * grownBounds;
    const Vec3 cell = size / float(cellsPerAxis);
    // The centre of the cell at the high corner; the loops step down from it. With a grown size of
    // 4 and 2 cells, the centres lie at +1 and -1 from the middle.
    const Vec3 first = meshBounds.Centre() + size / 2.0f - cell / 2.0f;
    std::vector<int> pool(vertices.size());
    std::iota(pool.begin(), pool.end(), 0);
    for (int x = 0; x < cellsPerAxis; ++x) {
        for (int y = 0; y < cellsPerAxis; ++y) {
            for (int z = 0; z < cellsPerAxis; ++z) {
                DeformChunk chunk{{}, Bounds::Around(first - Vec3(float(x), float(y), float(z)) * cell, cell)};
                // A claimed vertex leaves the pool, so one on a face between two cells is not
                // listed twice, which would dent it twice. Later cells also have fewer vertices to
                // test.
                std::erase_if(pool, [&](int index) {
                    const bool isInside = chunk.chunkBounds.Contains(vertices[size_t(index)]);
                    if (isInside)
                        chunk.vertexIndexes.push_back(index);
                    return isInside;
                });
                if (!chunk.vertexIndexes.empty())
                    chunks.push_back(std::move(chunk));
            }
        }
    }

    std::vector<DeformChunk> kept, pieces;
    for (DeformChunk& chunk : chunks) {
        if (int(chunk.vertexIndexes.size()) > maxVertsPerChunk)
            Split(chunk, vertices, maxVertsPerChunk, 0, pieces);
        else
            kept.push_back(std::move(chunk));
    }
    // Split pieces go after the untouched chunks, so the result is not in grid order.
    kept.insert(kept.end(), std::make_move_iterator(pieces.begin()), std::make_move_iterator(pieces.end()));
    return kept;
}

} // namespace vorrel
