#pragma once

#include "engine/physics/collider.h"

namespace vorrel {

/// A trigger under the world: the player who falls into it is dropped back in from the sky.
class DeadCollider : public Component {
protected:
    void OnTriggerEnter(Collider& other) override;
};

} // namespace vorrel
