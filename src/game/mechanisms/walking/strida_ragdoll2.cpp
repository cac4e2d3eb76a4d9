/*
 * Watches a flag each frame and, when it turns on, detaches the leg, hands it to physics and
 * pushes it off the body.
 */
#include "game/mechanisms/walking/strida_ragdoll2.h"

#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "game/mechanisms/walking/strida_ragdoll_switch.h"
#include "game/mechanisms/walking/strida_skel.h"
#include "game/mechanisms/walking/strida_stepper5.h"

namespace vorrel::strida {

void StridaRagdoll2::OnFirstFrame()
{
    if (!bones)
        bones = Object().Get<StridaSkelWithBones>();
    if (!switcher)
        switcher = Object().Get<StridaRagdollSwitch>();
}

void StridaRagdoll2::UpdateMe()
{
    if (isRagdoll == isRagdollOld)
        return;
    // Noted before the check, so a change seen without a stepper or switcher is used up.
    isRagdollOld = isRagdoll;
    if (isRagdoll && stepper && switcher)
        KnockOff();
}

void StridaRagdoll2::KnockOff()
{
    switcher->setKinematic(false);
    // Both flags together, so that the switcher's own tick sees no change and does not hold the
    // parts at stored poses.
    switcher->isRagdoll = switcher->isRagdollOld = true;
    Object().SetParent(nullptr);
    stepper->needsUpdate = true;
    if (bones)
        bones->SetEnabled(false);
    if (!bodyJoint)
        return;
    const Vec3 at = bodyJoint->Object().Position();
    const Vec3 away = stepper->Object().Position() - at;
    if (Length(away) > 1e-6f) {
        // Body and leg get opposite impulses at the same point, so the push adds no net momentum
        // to the pair.
        const Vec3 push = Normalized(away) * repulsion;
        if (stepper->bodyRigid)
            stepper->bodyRigid->AddForceAt(push, at, ForceMode::Impulse);
        if (Rigidbody* leg = bodyJoint->Object().Get<Rigidbody>())
            leg->AddForceAt(-push, at, ForceMode::Impulse);
    }
    // Last, because the joint's object gave the position and the leg's body.
    bodyJoint->RemoveFromObject();
    bodyJoint = nullptr;
}

} // namespace vorrel::strida
