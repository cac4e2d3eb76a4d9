#pragma once

#include "engine/physics/collider.h"
#include "game/core/scene_changer.h"
#include "game/player/health/vhitbox.h"

namespace vorrel {

/// A trigger that starts the scene afresh when the player enters it.
class DeerWarp : public Component {
protected:
    void OnTriggerEnter(Collider& other) override
    {
        if (other.Object().tag == VHitbox::tag)
            SceneChanger::Reload();
    }
};

} // namespace vorrel
