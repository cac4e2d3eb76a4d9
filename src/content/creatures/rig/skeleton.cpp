/*
 * Keeps a creature's bones as a flat list with parent indices and rest poses in the model's space.
 * Local poses, bind poses and scene objects are all derived from that list, and its order is the
 * index that they share.
 */
#include "content/creatures/rig/skeleton.h"

namespace vorrel {

// Since the parent is looked up before the bone is used, a parent's index is lower than its
// child's. A parent name that is not found makes the bone a root.
int Skeleton::Add(std::string name, std::string_view parent, const Vec3& position, const Quat& rotation)
{
    bones.push_back({std::move(name), Find(parent), position, rotation});
    return int(bones.size()) - 1;
}

int Skeleton::Find(std::string_view name) const
{
    const auto found = std::ranges::find(bones, name, &Bone::name);
    return found == bones.end() ? none : int(found - bones.begin());
}

Quat Skeleton::ParentRotation(int index) const
{
    const int parent = bones[index].parent;
    return parent == none ? Quat() : bones[parent].rotation;
}

Vec3 Skeleton::LocalPosition(int index) const
{
    const Bone& child = bones[index];
    const Vec3 origin = child.parent == none ? Vec3() : bones[child.parent].position;
    return Inverse(ParentRotation(index)) * (child.position - origin);
}

Quat Skeleton::LocalRotation(int index) const
{
    return Inverse(ParentRotation(index)) * bones[index].rotation;
}

std::vector<Mat4> Skeleton::BindPoses() const
{
    std::vector<Mat4> poses;
    // The inverse takes a point from the model's space into the bone's own.
    for (const Bone& each : bones)
        poses.push_back(glm::inverse(Compose(each.position, each.rotation)));
    return poses;
}

std::vector<Ref<SceneObject>> Skeleton::Build(SceneObject& model) const
{
    std::vector<Ref<SceneObject>> objects;
    for (int i = 0; i < int(bones.size()); ++i) {
        // Works only because parents come first in the list: the parent's object has been made by
        // now.
        SceneObject& parent = bones[i].parent == none ? model : *objects[bones[i].parent];
        objects.emplace_back(parent.AddChild(bones[i].name, LocalPosition(i), LocalRotation(i)));
    }
    return objects;
}

} // namespace vorrel
