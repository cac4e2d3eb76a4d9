#pragma once

#include "game/core/update_from_ex.h"

namespace vorrel {

/// Says what the human form does with what lies in reach of the hand and nothing else explains: a meal for the animals,
/// which it picks up and puts down by a hungry one, and a person trapped by a fire, whom it carries away. Its own
/// object stays active, so that it keeps watching.
class CarryPrompt : public UpdateFromEx {
public:
    Ref<SceneObject> pickUp;   ///< While a meal is in reach.
    Ref<SceneObject> putDown;  ///< While the hand carries one.
    Ref<SceneObject> carryOut; ///< While a person still trapped by a fire is in reach.

    void UpdateMe() override;

protected:
    void OnCreated() override;
};

} // namespace vorrel
