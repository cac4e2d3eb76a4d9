#pragma once

#include "game/world/destructibles/object_has_health_bar.h"

namespace vorrel {

class AutoRotate;

/// The dog's hologram. It cannot be broken: every hit only spins it faster.
class BossDogHolo : public ObjectHasHealthBar {
public:
    Ref<AutoRotate> autoRotate;
    float addRotateSpeed = 60.0f; ///< Degrees a second that each hit adds.

    void GetDamage(float damage) override;
};

} // namespace vorrel
