#include "game/mechanisms/walking/strida_ragdoll3.h"

#include "engine/physics/joint.h"
#include "engine/time/clock.h"
#include "game/mechanisms/walking/step2.h"
#include "game/mechanisms/walking/strida_mix.h"
#include "game/mechanisms/walking/strida_ragdoll_switch.h"
#include "game/mechanisms/walking/strida_skel.h"
#include "game/mechanisms/walking/strida_stepper5.h"

namespace vorrel::strida {

void StridaRagdoll3::OnFirstFrame()
{
    SceneObject& own = Object();
    if (!step)
        step = own.Get<StridaStep2>();
    if (!bones)
        bones = own.Get<StridaSkelWithBones>();
    if (!switcher)
        switcher = own.Get<StridaRagdollSwitch>();
    if (!mixer)
        mixer = own.Get<StridaMix>();
}

void StridaRagdoll3::UpdateMe()
{
    if (!stepper || !step || !bones || !switcher || !mixer)
        return;
    BlendBack(Time().Delta());
    if (isRagdoll == isRagdollOld)
        return;
    isRagdollOld = isRagdoll;
    if (isRagdoll)
        GoLimp();
    else
        Recover();
}

void StridaRagdoll3::BlendBack(float dt)
{
    if (currentActivationTime == -1 || currentActivationTime >= activationTime)
        return;
    currentActivationTime = std::min(activationTime, currentActivationTime + dt);
    // The planner stays under the body until the leg has blended in, so that it steps from there.
    const SceneObject& walker = stepper->Object();
    step->step.reset(walker.Position(), walker.Rotation());
    // On the ground under the foot's comfortable place, where the walk takes the foot up once the leg rejoins it:
    // pinned at the body's height, the foot would drop there in one frame at the end of the blend.
    if (stepper->engine.surfaceDetector)
        step->step.posAbs = step->step.oldPosAbs = stepper->engine.project(step->step.posAbs);
    step->step.undockCurTime = 0;
    bones->setTarget(step->step.posAbs, step->step.footOrientation);
    if (currentActivationTime >= activationTime) {
        mixer->SetEnabled(false);
        switcher->canRiseFromRagdoll = false;
        stepper->needsUpdate = true;
    } else {
        mixer->progress = currentActivationTime / activationTime;
    }
}

void StridaRagdoll3::GoLimp()
{
    if (bodyJoint && stepper->bodyRigid) {
        bodyJoint->Connect(stepper->bodyRigid.Get());
        bodyJoint->SetEnabled(true);
    }
    mixer->SetEnabled(false);
    switcher->setKinematic(false);
    switcher->isRagdoll = switcher->isRagdollOld = true;
    switcher->canRiseFromRagdoll = false;
    step->SetEnabled(false);
    bones->SetEnabled(false);
    stepper->needsUpdate = true;
}

void StridaRagdoll3::Recover()
{
    // Off rather than tied to the world, which is what a joint without a partner means here.
    if (bodyJoint)
        bodyJoint->SetEnabled(false);
    switcher->stopRagdoll();
    switcher->canRiseFromRagdoll = true;
    currentActivationTime = 0;
    mixer->progress = 0;
    bones->SetEnabled(true);
    step->SetEnabled(true);
    mixer->SetEnabled(true);
}

} // namespace vorrel::strida
