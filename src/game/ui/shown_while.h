#pragma once

#include "engine/scene/scene_object.h"

#include <functional>

namespace vorrel {

/// Shows its target only while the condition holds, so that a button that would do nothing is not there to be
/// clicked. It looks every frame, also while the game is paused; put it on an object that stays active.
class ShownWhile : public Component {
public:
    Ref<SceneObject> target;
    std::function<bool()> condition;

protected:
    void OnFrame() override
    {
        if (target && condition && target->IsActiveSelf() != condition())
            target->SetActive(!target->IsActiveSelf());
    }
};

} // namespace vorrel
