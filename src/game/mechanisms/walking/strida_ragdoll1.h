#pragma once

#include "game/mechanisms/walking/strida_ragdoll_switch.h"

#include <vector>

namespace vorrel {
class Joint;
}

namespace vorrel::strida {

class StridaSkelWithBones;
class StridaStepper5;
class StridaTransformCopier;

/// Turns a whole walker into a ragdoll for good: its walking parts stop, its own bodies freeze, and the ragdoll's
/// bodies fall, hanging from `usedByStepper` when that is set.
class StridaRagdoll1 : public Component {
public:
    Ref<StridaStepper5> stepper; ///< The own one when empty.
    bool isRagdoll = false;
    std::vector<RagdollState> bodyParts;
    std::vector<Ref<StridaSkelWithBones>> cache1;
    std::vector<Ref<StridaTransformCopier>> cache2;
    std::vector<Ref<Rigidbody>> cache3;
    Ref<Rigidbody> usedByStepper; ///< Optional: the walker's body that the ragdoll hangs from.
    std::vector<Ref<Joint>> jointsToConnect;

    void setKinematic(bool kinematic);
    void startRagdoll();
    /// Only flips the flag.
    void start() { isRagdoll = !isRagdoll; }

protected:
    void OnFirstFrame() override;

private:
    void Prepare();

    bool prepared = false;
};

} // namespace vorrel::strida
