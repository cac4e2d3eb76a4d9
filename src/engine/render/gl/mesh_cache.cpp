/*
 * Keeps a vertex array and its buffers for each mesh, keyed by address. `Bind` refills them when
 * the mesh's version reports a change, and builds the shadow indices only once a shadow pass asks
 * for them. `Sweep` drops the entries whose mesh is gone, which frees their buffers.
 */
#include "engine/render/gl/mesh_cache.h"

#include <map>

namespace vorrel::gl {
namespace {

/// The mesh's indices, with the first vertex in each place standing in for the others there.
std::vector<std::uint32_t> SharedIndices(const Mesh& mesh)
{
    // The first bone is part of the key, so corners that coincide at rest but follow different
    // first bones stay apart. A cube with 24 vertices comes down to 8.
    std::map<std::tuple<float, float, float, int>, std::uint32_t> firstAt;
    std::vector<std::uint32_t> indices = mesh.indices;
    for (std::uint32_t& index : indices) {
        const Vec3& at = mesh.vertices[index].position;
        const int bone = mesh.skin.empty() ? 0 : mesh.skin[index].bones[0];
        // An earlier vertex at the same key wins. The number of indices stays the same, so `Bind`
        // can return one count for both purposes.
        index = firstAt.try_emplace({at.x, at.y, at.z, bone}, index).first->second;
    }
    return indices;
}

} // namespace

int MeshCache::Bind(const MeshPtr& mesh, Purpose purpose)
{
    Entry& entry = entries[mesh.get()];
    // Bound before any upload, because the attribute layout is recorded in the bound vertex array.
    glBindVertexArray(entry.layout);
    if (entry.version.Update(mesh))
        entry.Upload(*mesh);
    // The exchange marks the indices as made and returns the old mark, so they are built once per
    // upload; `Upload` clears it.
    if (purpose == Purpose::Shadow && !std::exchange(entry.hasSharedIndices, true))
        Fill(GL_ELEMENT_ARRAY_BUFFER, entry.sharedIndices, SharedIndices(*mesh), GL_STATIC_DRAW);
    // The vertex array remembers its index buffer, which may be the other purpose's from an
    // earlier pass, so it is set on each call.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, purpose == Purpose::Shadow ? entry.sharedIndices : entry.indices);
    return int(mesh->indices.size());
}

void MeshCache::Sweep()
{
    std::erase_if(entries, [](const auto& entry) { return entry.second.version.IsGone(); });
}

void MeshCache::Entry::Upload(const Mesh& mesh)
{
    hasSharedIndices = false;
    const GLenum usage = mesh.revision > 1 ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices, mesh.indices, usage);
    Fill(GL_ARRAY_BUFFER, vertices, mesh.vertices, usage);
    SetAttribute(attribute::position, 3, sizeof(Vertex), offsetof(Vertex, position));
    SetAttribute(attribute::normal, 3, sizeof(Vertex), offsetof(Vertex, normal));
    SetAttribute(attribute::color, 4, sizeof(Vertex), offsetof(Vertex, color));
    // Both travel as a single four-float input, so the glow must directly follow the three floats
    // of `uv`.
    static_assert(offsetof(Vertex, nightGlow) == offsetof(Vertex, uv) + 3 * sizeof(float));
    SetAttribute(attribute::uvAndGlow, 4, sizeof(Vertex), offsetof(Vertex, uv));
    if (mesh.skin.empty())
        return;
    Fill(GL_ARRAY_BUFFER, skin, mesh.skin, usage);
    // The bytes are not normalised: bone 7 reaches the shader as 7.0, not as 7/255.
    SetAttribute(attribute::bones, 2, sizeof(BoneWeights), offsetof(BoneWeights, bones), GL_UNSIGNED_BYTE);
    SetAttribute(attribute::weights, 2, sizeof(BoneWeights), offsetof(BoneWeights, weights));
}

} // namespace vorrel::gl
