/*
 * Subdivides a copy of a mesh by adding a vertex in the middle of each triangle's edges, one pass
 * per level, and commits it once at the end. DentableWithin only works out how many passes fit.
 */
#include "content/vehicles/dentable.h"

namespace vorrel {
namespace {

Vertex Between(const Vertex& a, const Vertex& b)
{
    Vertex middle = a;
    middle.position = (a.position + b.position) * 0.5f;
    middle.uv = (a.uv + b.uv) * 0.5f;
    return middle;
}

Mesh Quartered(const Mesh& mesh)
{
    Mesh finer;
    // A triangle's three indices become six vertices and twelve indices, hence twice and four
    // times the count. Neighbouring triangles share no vertices afterwards.
    finer.vertices.reserve(mesh.indices.size() * 2);
    finer.indices.reserve(mesh.indices.size() * 4);
    for (size_t corner = 0; corner + 2 < mesh.indices.size(); corner += 3) {
        const Vertex& a = mesh.vertices[mesh.indices[corner]];
        const Vertex& b = mesh.vertices[mesh.indices[corner + 1]];
        const Vertex& c = mesh.vertices[mesh.indices[corner + 2]];
        const auto first = std::uint32_t(finer.vertices.size());
        for (const Vertex& vertex : {a, b, c, Between(a, b), Between(b, c), Between(c, a)})
            finer.vertices.push_back(vertex);
        // a ab ca, ab b bc, ca bc c, ab bc ca
        for (std::uint32_t index : {0u, 3u, 5u, 3u, 1u, 4u, 5u, 4u, 2u, 3u, 4u, 5u})
            finer.indices.push_back(first + index);
    }
    return finer;
}

} // namespace

MeshPtr Dentable(const Mesh& mesh, int levels)
{
    Mesh finer = mesh;
    // Quartered carries over only vertices and indices, so this matters when levels is 0.
    finer.skin.clear();
    finer.bindPoses.clear();
    finer.blendShapes.clear();
    for (int level = 0; level < levels; ++level)
        finer = Quartered(finer);
    finer.Commit();
    return std::make_shared<const Mesh>(std::move(finer));
}

MeshPtr DentableWithin(const Mesh& mesh, int budget)
{
    constexpr int cutInto = 4;
    int levels = 0;
    // Here count is what one more pass would give: 300 triangles with a budget of 1500 give 1200,
    // which fits, then 4800, which doesn't, so one level.
    for (int count = mesh.TriangleCount() * cutInto; count <= budget; count *= cutInto)
        ++levels;
    return Dentable(mesh, levels);
}

} // namespace vorrel
