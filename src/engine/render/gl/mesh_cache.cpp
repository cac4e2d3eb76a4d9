#include "engine/render/gl/mesh_cache.h"

namespace vorrel::gl {

int MeshCache::Bind(const MeshPtr& mesh)
{
    Entry& entry = entries[mesh.get()];
    glBindVertexArray(entry.layout);
    if (entry.version.Update(mesh))
        entry.Upload(*mesh);
    return int(mesh->indices.size());
}

void MeshCache::Sweep()
{
    std::erase_if(entries, [](const auto& entry) { return entry.second.version.IsGone(); });
}

void MeshCache::Entry::Upload(const Mesh& mesh)
{
    const GLenum usage = mesh.revision > 1 ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices, mesh.indices, usage);
    Fill(GL_ARRAY_BUFFER, vertices, mesh.vertices, usage);
    SetAttribute(attribute::position, 3, sizeof(Vertex), offsetof(Vertex, position));
    SetAttribute(attribute::normal, 3, sizeof(Vertex), offsetof(Vertex, normal));
    SetAttribute(attribute::color, 4, sizeof(Vertex), offsetof(Vertex, color));
    static_assert(offsetof(Vertex, nightGlow) == offsetof(Vertex, uv) + 3 * sizeof(float));
    SetAttribute(attribute::uvAndGlow, 4, sizeof(Vertex), offsetof(Vertex, uv));
    if (mesh.skin.empty())
        return;
    Fill(GL_ARRAY_BUFFER, skin, mesh.skin, usage);
    SetAttribute(attribute::bones, 4, sizeof(BoneWeights), offsetof(BoneWeights, bones), GL_UNSIGNED_BYTE);
    SetAttribute(attribute::weights, 4, sizeof(BoneWeights), offsetof(BoneWeights, weights));
}

} // namespace vorrel::gl
