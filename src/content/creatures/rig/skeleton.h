#pragma once

#include "engine/scene/scene_object.h"

namespace vorrel {

/// The names of the bones that creatures have in common. A four-legged creature's front legs are its arms.
namespace bone {

inline const std::string model = "Model"; ///< The object that the bones hang from.
inline const std::string pelvis = "Pelvis";
inline const std::string chest = "Chest";
inline const std::string neck = "Neck";
inline const std::string head = "Head";
inline const std::string tail = "Tail";
inline const std::string trunk = "Trunk";
inline const std::string jaw = "Jaw";

/// `side` is 1 for the right and -1 for the left.
inline std::string Sided(const std::string& name, int side)
{
    return name + (side > 0 ? " R" : " L");
}

} // namespace bone

/// Bones at rest, in the model's space.
class Skeleton {
public:
    static constexpr int none = -1;

    struct Bone {
        std::string name;
        int parent;
        Vec3 position;
        Quat rotation;
    };

    /// The parent must be there already; the root's is empty.
    int Add(std::string name, std::string_view parent, const Vec3& position, const Quat& rotation = {});

    /// `none` for an unknown name.
    int Find(std::string_view name) const;

    const std::vector<Bone>& Bones() const { return bones; }
    const Bone& operator[](std::string_view name) const { return bones.at(Find(name)); }

    /// At rest, relative to its parent.
    Vec3 LocalPosition(int index) const;
    Quat LocalRotation(int index) const;
    Quat ParentRotation(int index) const;

    std::vector<Mat4> BindPoses() const;

    /// Makes an object for each bone below `model`, and lists them in the bones' order.
    std::vector<Ref<SceneObject>> Build(SceneObject& model) const;

private:
    std::vector<Bone> bones;
};

} // namespace vorrel
