#pragma once

#include "engine/scene/layer.h"
#include "game/core/update_from_ex.h"

namespace vorrel {

namespace TalvexController {
class Talvex;
}

/// Above a step: while something solid touches it, there is a wall and no step to go up.
class StepUpChild : public UpdateFromEx {
public:
    bool IsTriggerStay = false;
    vorrel::LayerMask LayerMask; ///< Copied from the step volume when that starts.
    float remainTime = 0.5f;   ///< Seconds without contact after which it counts as clear.
    float lastStayTime = 0.0f; ///< Game time of the last contact.

    void UpdateMe() override;

protected:
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// A low volume before the human's feet: walking into a step lifts the body onto it.
class StepUp : public UpdateFromEx {
public:
    Ref<TalvexController::Talvex> talvex; ///< Found above when it starts.
    float up = 0.4f;                      ///< Metres above this volume's own height.
    LayerMask layerMask;                  ///< What counts as a step.
    float duration = 0.1f;                ///< Seconds of the lift.
    float waitTime = 0.2f;                ///< Seconds between two lifts, and before the first.
    Ref<StepUpChild> stepUpChild;

    void UpdateMe() override;

protected:
    void OnFirstFrame() override;
    void OnTriggerStay(Collider& other) override;

private:
    float remainingTime = 0.2f;
};

} // namespace vorrel
