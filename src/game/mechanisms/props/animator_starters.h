#pragma once

#include "engine/animation/animator.h"
#include "game/core/update_from_ex.h"

/// Put a creature's animator into its pose for a piece of scenery as it starts, and leave it there.
namespace vorrel {

/// Sets the animator's bool "isFlying", for a creature that is seen only in the air.
class Fly : public UpdateFromEx {
protected:
    void OnFirstFrame() override;
};

/// Plays the animator at a fifth of its speed: a slow glide, a lazy breath.
class AnimSpeed : public Component {
protected:
    void OnFirstFrame() override;
};

} // namespace vorrel
