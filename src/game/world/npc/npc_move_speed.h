#pragma once

#include "engine/animation/animator.h"
#include "game/core/update_from_ex.h"

namespace vorrel {

/// Tells a character's animator how fast its object goes over the ground, however it is moved, so that its legs keep
/// pace. The animator takes the square of the speed in "MoveSpeed".
class NPCMoveSpeed : public UpdateFromEx {
public:
    Ref<Animator> animator;

    void UpdateMe() override;

private:
    std::optional<Vec3> lastPosition;
};

} // namespace vorrel
