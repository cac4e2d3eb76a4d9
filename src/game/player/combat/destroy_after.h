#pragma once

#include "engine/scene/component.h"

namespace vorrel {

/// Takes its object away after a while of game time: for effects that outlive what made them.
class DestroyAfter : public Component {
public:
    float seconds = 1.0f;

    /// Also detaches the object, so that its old parent's end does not take it along.
    static void Schedule(SceneObject& object, float seconds);

protected:
    void OnFirstFrame() override;
};

} // namespace vorrel
