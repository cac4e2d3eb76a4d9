/*
 * Reads the posed transforms of the walker and its legs, inactive ones included, and stores them
 * as the relative offsets that the engine and limbs start from.
 */
#include "game/mechanisms/walking/walker_bake.h"

#include "game/mechanisms/walking/strida_skel.h"
#include "game/mechanisms/walking/strida_stepper5.h"

namespace vorrel::strida {

void BakeWalker(StridaStepper5& walker)
{
    walker.updateDeltas();
    SceneObject& own = walker.Object();
    for (StridaStep2* leg : own.GetAllInChildren<StridaStep2>(Inactive::Include)) {
        SceneObject& legObject = leg->Object();
        leg->step.basisPosRel = legObject.LocalPosition();
        leg->step.basisRotRel = legObject.LocalRotation();
        StridaSkelBase* limb = legObject.Get<StridaSkelBase>();
        if (!limb)
            continue;
        // A detached comfort place keeps its own value; otherwise the foot target goes from leg
        // space to world, then into the walker's frame.
        if (!leg->step.detachedComfortPosRel)
            leg->step.comfortPosRel =
                Inverse(own.Rotation()) * (legObject.TransformPoint(limb->targetPosRel) - own.Position());
        if (auto* bones = dynamic_cast<StridaSkelWithBones*>(limb)) {
            // Target and base go in before tickStructure, and updateDeltas follows it so as to
            // measure against the solved limb.
            bones->setTarget(legObject.TransformPoint(limb->targetPosRel), legObject.Rotation() * limb->targetRotRel);
            bones->updateData();
            bones->basePos = legObject.Position();
            bones->baseRot = legObject.Rotation();
            bones->tickStructure(0);
            bones->updateDeltas();
            bones->updateBones();
        }
    }
}

} // namespace vorrel::strida
