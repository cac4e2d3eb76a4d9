#pragma once

#include "game/core/update_from_ex.h"
#include "game/player/vorrel_manager.h"

namespace vorrel {

/// Keeps its object under the player, at its own height.
class UnderGround : public UpdateFromExSerialized {
public:
    void UpdateMe() override
    {
        Object().SetPosition(Horizontal(VorrelManager::VPosition()) + axis::up * Object().Position().y);
    }
};

} // namespace vorrel
