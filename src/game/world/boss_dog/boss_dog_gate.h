#pragma once

#include "engine/scene/component.h"

namespace vorrel {

/// The arena's entrance. Once level A has been reached the dog sits inside, and the deer's first step through the gate
/// starts the fight; before that the gate only warns. It does not ask which era it is.
class BossDogGate : public Component {
public:
    static constexpr float cautionSeconds = 2.0f;

    bool active = true; ///< Until the fight has started.
    Ref<SceneObject> Dog_Sit;

    void DogSetActive(bool isActive);

protected:
    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override;
};

} // namespace vorrel
