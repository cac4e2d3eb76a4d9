#pragma once

#include "game/core/update_from_ex.h"
#include "game/mechanisms/walking/startables.h"

namespace vorrel::strida {

class StridaStep2;

/// Plays effects and starts starters when its leg lands.
class Step2Event : public UpdateFromEx {
public:
    Ref<StridaStep2> step2; ///< The own one when empty.
    bool wasAtGround = false;
    Ref<SceneObject> effects; ///< The own object when empty.
    StartList collected;

    void FixedUpdateMe() override;

protected:
    void OnEnabled() override;
};

} // namespace vorrel::strida
