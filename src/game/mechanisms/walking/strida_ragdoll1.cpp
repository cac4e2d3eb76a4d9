#include "game/mechanisms/walking/strida_ragdoll1.h"

#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "game/mechanisms/walking/strida_skel.h"
#include "game/mechanisms/walking/strida_stepper5.h"
#include "game/mechanisms/walking/strida_transform_copier.h"

namespace vorrel::strida {

void StridaRagdoll1::OnFirstFrame()
{
    Prepare();
}

void StridaRagdoll1::Prepare()
{
    if (prepared)
        return;
    prepared = true;
    if (!stepper)
        stepper = Object().Get<StridaStepper5>();
    if (stepper) {
        const SceneObject& walker = stepper->Object();
        for (StridaSkelWithBones* skel : walker.GetAllInChildren<StridaSkelWithBones>(Inactive::Include))
            cache1.emplace_back(skel);
        for (StridaTransformCopier* copier : walker.GetAllInChildren<StridaTransformCopier>(Inactive::Include))
            cache2.emplace_back(copier);
        for (Rigidbody* body : walker.GetAllInChildren<Rigidbody>(Inactive::Include))
            cache3.emplace_back(body);
    }
    bodyParts = CollectRagdollParts(Object());
    setKinematic(true);
    if (usedByStepper) {
        // A joint without a partner would tie the part to the world, so a detached one is switched off instead.
        for (const Ref<Joint>& joint : jointsToConnect) {
            if (joint)
                joint->SetEnabled(false);
        }
    }
}

void StridaRagdoll1::setKinematic(bool kinematic)
{
    SetPartsKinematic(bodyParts, kinematic);
}

void StridaRagdoll1::startRagdoll()
{
    Prepare();
    if (usedByStepper) {
        for (const Ref<Joint>& joint : jointsToConnect) {
            if (!joint)
                continue;
            joint->Connect(usedByStepper.Get());
            joint->SetEnabled(true);
        }
    }
    setKinematic(false);
    isRagdoll = true;
    if (!stepper)
        return;
    stepper->SetEnabled(false);
    for (const Ref<StridaSkelWithBones>& skel : cache1) {
        if (skel)
            skel->SetEnabled(false);
    }
    for (const Ref<StridaTransformCopier>& copier : cache2) {
        if (copier)
            copier->SetEnabled(false);
    }
    // The walker's own bodies freeze where they are; only the one the ragdoll hangs from stays simulated, and so
    // do the ragdoll's parts, which may lie within the walker.
    for (const Ref<Rigidbody>& body : cache3) {
        if (body && body != usedByStepper && !body->Object().IsWithin(Object()))
            body->SetKinematic(true);
    }
}

} // namespace vorrel::strida
