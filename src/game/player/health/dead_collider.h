#pragma once

#include "engine/physics/collider.h"
#include "game/player/health/vhitbox.h"
#include "game/player/vorrel_manager.h"

namespace vorrel {

/// A trigger under the world: the player who falls into it is dropped back in from the sky.
class DeadCollider : public Component {
protected:
    void OnTriggerEnter(Collider& other) override
    {
        if (!other.Object().Get<VHitbox>())
            return;
        Log("DeadColliderに触れた。");
        VorrelManager::Instance()->SetPosition_Air();
    }
};

} // namespace vorrel
