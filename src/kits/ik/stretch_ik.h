#pragma once

#include "engine/scene/scene_object.h"

namespace vorrel {

/// Keeps a piece of skin a straight, untwisted tube between its own object and a target, however far off and however
/// turned that is. Skin the tube's near end to `start` and its far end to `end`.
class StretchIk : public Component {
public:
    Ref<SceneObject> start; ///< A child of this object, at its origin.
    Ref<SceneObject> end;   ///< Another child, which is kept on the target.
    Ref<SceneObject> target;
    Vec3 restDirection; ///< Towards the target when both children are unturned, in this object's frame.

protected:
    void OnPresent() override;
};

} // namespace vorrel
