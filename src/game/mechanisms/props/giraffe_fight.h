#pragma once

#include "engine/animation/animator.h"
#include "game/core/update_from_ex.h"

namespace vorrel {

/// A giraffe that swings its neck at its neighbour every two to four seconds.
class GiraffeFight : public UpdateFromEx {
public:
    Ref<Animator> animator;
    float nextTime = 0.0f; ///< On the game clock.

    void UpdateMe() override;

protected:
    void OnFirstFrame() override;

private:
    void PlanNext();
};

} // namespace vorrel
