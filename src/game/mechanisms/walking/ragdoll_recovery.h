#pragma once

#include "game/mechanisms/walking/ordered_tick.h"

#include <vector>

namespace vorrel::strida {

class StridaRagdollSwitch;

/// Stands a ragdoll back up in the pose it first stood in: once its switch stops being a ragdoll, the pose that the
/// switch holds the parts in eases from where they fell to where they stood, over `riseTime` seconds. The switch must
/// hold its parts (`canRiseFromRagdoll`); this runs just before it in the walking pass.
class RagdollRecovery : public OrderedComponent {
public:
    static constexpr int beforeTheSwitch = -1;

    Ref<StridaRagdollSwitch> ragdoll; ///< The own one when empty.
    float riseTime = 1.0f;            ///< Seconds.

    RagdollRecovery() { executionOrder = beforeTheSwitch; }

    bool IsRising() const { return elapsed >= 0; }
    void tick(float dt) override;

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    std::vector<Pose> standing;
    std::vector<Pose> fallen;
    bool wasRagdoll = false;
    float elapsed = -1; ///< Seconds into the rise; -1 while none runs.
};

} // namespace vorrel::strida
