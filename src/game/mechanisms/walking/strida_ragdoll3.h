#pragma once

#include "game/core/update_from_ex.h"

namespace vorrel {
class Joint;
}

namespace vorrel::strida {

class StridaMix;
class StridaRagdollSwitch;
class StridaSkelWithBones;
class StridaStep2;
class StridaStepper5;

/// Lets one leg of a walker go limp, hanging from the body by `bodyJoint`, and blends it back into walking over
/// `activationTime` seconds. `start()` flips between the two; the change is acted on in the next frame.
class StridaRagdoll3 : public UpdateFromEx {
public:
    Ref<StridaStepper5> stepper;
    Ref<Joint> bodyJoint;
    Ref<StridaStep2> step;             ///< The own one when empty.
    Ref<StridaSkelWithBones> bones;    ///< The own one when empty.
    Ref<StridaRagdollSwitch> switcher; ///< The own one when empty.
    Ref<StridaMix> mixer;              ///< The own one when empty.
    bool isRagdoll = false;
    bool isRagdollOld = false;
    float activationTime = 1;         ///< Seconds of the blend back.
    float currentActivationTime = -1; ///< -1: no blend running.

    void start() { isRagdoll = !isRagdoll; }
    void UpdateMe() override;

protected:
    void OnFirstFrame() override;

private:
    void BlendBack(float dt);
    void GoLimp();
    void Recover();
};

} // namespace vorrel::strida
