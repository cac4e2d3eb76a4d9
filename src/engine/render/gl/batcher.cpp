/*
 * Turns lists of items into instanced draw calls. `Plan` settles the detail levels and
 * `BeginFrame` uploads the bones, so both come before a frame's first `Draw`. `Draw` groups its
 * items into batches, writes the instances of all batches into one buffer in batch order, and
 * makes one call per batch, starting where the previous batch's instances ended.
 */
#include "engine/render/gl/batcher.h"

namespace vorrel::gl {
namespace {

// A multiple of three, so a bone's three rows never straddle two lines of the texture.
constexpr int boneTextureWidth = 3 * 256; // As in pose.glsl.

struct Instance {
    std::array<Vec4, 3> poseRows; ///< A skinned mesh has the number of its first bone at the start instead.
    Color tint;
};

bool IsMirrored(const DrawItem& item)
{
    // A negative determinant means that the pose flips the winding of the faces. A skinned item's
    // pose is not used, so it is not tested.
    return item.firstBone < 0 && glm::determinant(glm::mat3(item.pose)) < 0.0f;
}

Instance MakeInstance(const DrawItem& item)
{
    if (item.firstBone >= 0)
        return {{Vec4(float(item.firstBone))}, item.tint};
    const Mat4 rows = glm::transpose(item.pose);
    return {{rows[0], rows[1], rows[2]}, item.tint};
}

void PointAtInstances(GLuint buffer, std::size_t first)
{
    // OpenGL ES 3.0 draws have no first-instance argument, so the attribute offsets are moved to
    // the batch's first instance instead. The divisor of 1 steps them once per instance rather
    // than per vertex.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    for (GLuint i = 0; i < sizeof(Instance) / sizeof(Vec4); ++i) {
        SetAttribute(attribute::poseRows + i, 4, sizeof(Instance), first * sizeof(Instance) + i * sizeof(Vec4));
        glVertexAttribDivisor(attribute::poseRows + i, 1);
    }
}

} // namespace

void Batcher::Plan(const DrawList& list, int triangleBudget)
{
    details.BeginFrame(list, triangleBudget);
}

void Batcher::BeginFrame(const DrawList& list)
{
    UploadBones(list.BoneRows());
}

void Batcher::UploadBones(const std::vector<Vec4>& rows)
{
    if (rows.empty())
        return;
    // Rounds up to whole lines: 300 bones make 900 rows, which need two lines of 768. The padding
    // to 1536 matters because `glTexImage2D` reads the full rectangle.
    const int height = (int(rows.size()) + boneTextureWidth - 1) / boneTextureWidth;
    std::vector<Vec4> padded = rows;
    padded.resize(std::size_t(height) * boneTextureWidth);
    BindTexture(Unit::Bones, boneTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, boneTextureWidth, height, 0, GL_RGBA, GL_FLOAT, padded.data());
    SetSampling(GL_NEAREST, GL_NEAREST);
}

std::vector<Batcher::Batch> Batcher::Group(const std::vector<const DrawItem*>& items, const Pass& pass)
{
    using Key = std::tuple<const Mesh*, const Material*, bool, bool>;
    std::vector<Batch> batches;
    std::map<Key, std::size_t> open;
    for (const DrawItem* item : items) {
        const MeshPtr& mesh = details.Choose(*item, pass.coarseness);
        if (mesh->indices.empty())
            continue;
        const Key key{mesh.get(), item->material, item->firstBone >= 0, IsMirrored(*item)};
        // In strict order a new key closes the open batches, so items keyed A, A, B, A give three
        // batches, where loose order gives two.
        if (pass.order == Order::Strict && !open.contains(key))
            open.clear();
        const auto [found, isNew] = open.try_emplace(key, batches.size());
        // The batch points at the very `MeshPtr` that `Choose` returned, so that must stay in
        // place until `Draw` has bound it.
        if (isNew)
            batches.push_back({&mesh});
        batches[found->second].items.push_back(item);
    }
    return batches;
}

int Batcher::Triangles(const DrawItem& item, float coarseness)
{
    return details.Choose(item, coarseness)->TriangleCount();
}

DrawStats Batcher::Draw(const std::vector<const DrawItem*>& items, const Pass& pass)
{
    const std::vector<Batch> batches = Group(items, pass);
    std::vector<Instance> instances;
    instances.reserve(items.size());
    for (const Batch& batch : batches) {
        for (const DrawItem* item : batch.items)
            instances.push_back(MakeInstance(*item));
    }
    Fill(GL_ARRAY_BUFFER, instanceBuffer, instances, GL_STREAM_DRAW);

    DrawStats stats{.drawCalls = int(batches.size())};
    std::size_t first = 0;
    for (const Batch& batch : batches) {
        // The first item can speak for the batch, since the key makes material, skinning and
        // mirroring equal throughout.
        const DrawItem& item = *batch.items.front();
        pass.prepare(item);
        glFrontFace(IsMirrored(item) ? GL_CCW : GL_CW);
        SetEnabled(GL_CULL_FACE, !item.material->isTwoSided);
        // `Bind` leaves the mesh's vertex array bound, and the instance attributes are recorded
        // into it, so this must come first.
        const int indexCount = meshes.Bind(*batch.mesh, pass.purpose);
        PointAtInstances(instanceBuffer, first);
        glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr, GLsizei(batch.items.size()));
        first += batch.items.size();
        stats.triangles += indexCount / 3 * int(batch.items.size());
    }
    return stats;
}

} // namespace vorrel::gl
