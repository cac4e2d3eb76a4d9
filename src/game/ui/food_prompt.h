#pragma once

#include "game/core/update_from_ex.h"

namespace vorrel {

/// Says what the human form does with a meal for the animals: the first prompt while one lies in reach of the hand,
/// the second while the hand carries one. Nothing else tells a newcomer that food can be carried to an animal. Its own
/// object stays active, so that it keeps watching.
class FoodPrompt : public UpdateFromEx {
public:
    Ref<SceneObject> pickUp;
    Ref<SceneObject> putDown;

    void UpdateMe() override;

protected:
    void OnCreated() override;
};

} // namespace vorrel
