#pragma once

#include "engine/scene/scene_object.h"

namespace vorrel::Test {

/// Keeps facing its target, upright: a lens, a spotlight, a watching head.
class View : public Component {
public:
    Ref<SceneObject> Target;

protected:
    void OnFrame() override
    {
        if (Target && Distance(Target->Position(), Object().Position()) > 0.0f)
            Object().LookAt(Target->Position());
    }
};

} // namespace vorrel::Test
