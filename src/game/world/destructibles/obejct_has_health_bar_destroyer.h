#pragma once

#include "game/world/destructibles/object_has_health_bar.h"

namespace vorrel {

/// A destructible that takes other objects with it.
class ObejctHasHealthBarDestroyer : public ObjectHasHealthBar {
public:
    std::vector<Ref<SceneObject>> ExplodeObjects; ///< Hidden when it breaks.

protected:
    void Break() override
    {
        ObjectHasHealthBar::Break();
        for (const Ref<SceneObject>& object : ExplodeObjects) {
            if (object)
                object->SetActive(false);
        }
    }
};

} // namespace vorrel
