#pragma once

#include "game/core/update_from_ex.h"

namespace vorrel {

/// Measures how fast the player really moves, whatever carries it, and shows the speed lines when that is fast.
class SpeedEffect : public UpdateFromEx {
public:
    Ref<SceneObject> camEffect;
    float requireSpeed = 1.5f; ///< In m/s.

    /// Zero while the game is paused.
    Vec3 DeerSpeed() const { return speed; }

    /// Keeps a teleport from counting as speed.
    void ForgetLastPosition() { latestPos.reset(); }

    void UpdateMe() override;

private:
    Vec3 speed;
    std::optional<Vec3> latestPos;
};

} // namespace vorrel
