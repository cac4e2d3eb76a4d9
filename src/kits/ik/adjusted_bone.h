#pragma once

#include "engine/scene/scene_object.h"

namespace vorrel {

/// A bone that a solver turns on top of its animation. Where nothing has posed it since the last frame, the solver's
/// own turn must come off first, or it would add up.
class AdjustedBone {
public:
    AdjustedBone(SceneObject& adjusted) : bone(adjusted) {}

    /// Null once it is gone.
    SceneObject* Get() const { return bone.Get(); }

    /// Call once a frame, before any Turn.
    void Undo()
    {
        if (!bone)
            return;
        if (bone->LocalRotation() == after)
            bone->SetLocalRotation(before);
        before = after = bone->LocalRotation();
    }

    /// In the world's frame.
    void Turn(const Quat& turn)
    {
        bone->SetRotation(glm::normalize(turn * bone->Rotation()));
        after = bone->LocalRotation();
    }

private:
    Ref<SceneObject> bone;
    Quat before;
    Quat after;
};

} // namespace vorrel
