#pragma once

#include "game/core/update_from_ex.h"

namespace vorrel {
class Joint;
}

namespace vorrel::strida {

class StridaRagdollSwitch;
class StridaSkelWithBones;
class StridaStepper5;

/// Knocks one leg off a walker: the leg leaves the body, falls as a ragdoll, and leg and body are pushed apart.
/// `start()` flips the flag; only the change to a ragdoll acts, in the next frame, and there is no way back.
class StridaRagdoll2 : public UpdateFromEx {
public:
    Ref<StridaStepper5> stepper;
    Ref<Joint> bodyJoint;              ///< Holds the leg to the body.
    Ref<StridaSkelWithBones> bones;    ///< The own one when empty.
    Ref<StridaRagdollSwitch> switcher; ///< The own one when empty.
    float repulsion = 0;               ///< Newton-seconds that push leg and body apart.
    bool isRagdoll = false;
    bool isRagdollOld = false;

    void start() { isRagdoll = !isRagdoll; }
    void UpdateMe() override;

protected:
    void OnFirstFrame() override;

private:
    void KnockOff();
};

} // namespace vorrel::strida
