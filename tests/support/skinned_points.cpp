/*
 * Blends each vertex over its bones: the bind pose takes it into a bone's space, the bone's world
 * matrix takes it out again, and the weighted places add up from zero.
 */
#include "support/skinned_points.h"

#include "engine/scene/scene_object.h"

namespace vorrel {

std::vector<Vec3> SkinnedPoints(const SkinnedMeshRenderer& skin)
{
    const Mesh& mesh = *skin.mesh;
    std::vector<Vec3> points(mesh.vertices.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto& [bones, weights] = mesh.skin.at(i);
        for (std::size_t n = 0; n < bones.size(); ++n) {
            const Vec4 inBone = mesh.bindPoses.at(bones[n]) * Vec4(mesh.vertices[i].position, 1.0f);
            points[i] += weights[n] * Vec3(skin.bones.at(bones[n])->WorldMatrix() * inBone);
        }
    }
    return points;
}

} // namespace vorrel
