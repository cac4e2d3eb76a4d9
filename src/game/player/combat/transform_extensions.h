#pragma once

#include "engine/scene/scene_object.h"

/// The resets that pooled objects go through.
namespace vorrel::TransformExtensions {

inline void Reset(SceneObject& object)
{
    object.SetLocalPose({}, {});
    object.SetLocalScale(Vec3(1.0f));
}

inline void ResetToParent(SceneObject& object, SceneObject& aParent)
{
    object.SetParent(&aParent);
    Reset(object);
}

/// To the world's origin, wherever the parent is.
inline void ResetExcludeScale(SceneObject& object)
{
    object.SetPosition({});
    object.SetLocalRotation({});
}

} // namespace vorrel::TransformExtensions
